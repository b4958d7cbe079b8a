/*
 * Shows the player's coin balance and credits owed rewards as they land on it. The static
 * functions find the counter by its name in the running scene, so the name decides which counter
 * is current. A reward announced through `expectCoins` waits in `_expectedCoins` until its delay
 * ends, then passes to `runCollectCoinsAnim`; whatever is still waiting at cleanup or destruction
 * is credited without a label. The number is refreshed through the coin listener, which is
 * registered only between `onEnter` and `onExit`.
 */
#include "game/player/coins/CoinHud.h"

#include <algorithm>

#include "Velko/Classes/cache/OrrinCache.h"
#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Screen.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "game/player/UserData.h"

using namespace engine;
using orrin::Align;

namespace {

constexpr const char* kTipName = "coinTipBubble";
constexpr const char* kCoinPicture = "voui/coin/hud_nor.png";
constexpr const char* kPressedCoinPicture = "voui/coin/hud_click.png";

constexpr int kRestZ = 100;
constexpr float kFadeSeconds = 0.3f;
constexpr float kHeight = 60;
/// Longer numbers are set smaller.
constexpr float kMaxCountWidth = 100;

}  // namespace

CoinHud* CoinHud::findCurrent() {
    return orrin::findChildById<CoinHud>(Director::get().getRunningScene(), kName);
}

CoinHud* CoinHud::ensureHud(Node* opening) {
    Scene* scene = Director::get().getRunningScene();
    if (!scene || findCurrent()) return nullptr;

    // Only a screen that has not entered yet can carry the counter in. With none, or with one
    // already showing, the counter goes straight onto the scene and needs no later move.
    const bool comesWith = opening && !opening->hasEntered();
    auto* hud = orrin::make<CoinHud>(comesWith ? opening : scene);
    hud->setLocalZOrder(kAboveDialogsZ);
    hud->setOpacity(0);
    hud->runAction(fadeIn(kFadeSeconds));
    if (comesWith) raiseWhenShown(*opening, *hud);
    return hud;
}

void CoinHud::raiseWhenShown(Node& screen, Node& counter) {
    // The screen's timers wait until it has joined the scene and is let go with its pictures, and they run before
    // that frame is drawn.
    const auto raise = [counter = WeakPtr(&counter)] {
        Scene* scene = Director::get().getRunningScene();
        // The weak pointer is empty if the counter was destroyed before the timer fired.
        if (!counter || !scene) return;
        orrin::resetParent(counter.get(), scene);
        counter->setLocalZOrder(kAboveDialogsZ);
    };
    screen.scheduleOnce(raise, 0, "raiseCoinHud");
}

void CoinHud::removeIfExsist() {
    if (CoinHud* hud = findCurrent()) {
        // The name goes first, so that during the 0.3 seconds of fading `findCurrent` no longer
        // answers this counter and `ensureHud` can make a new one.
        hud->setName({});
        hud->runAction(sequence(fadeOut(kFadeSeconds), removeSelf()));
    }
}

void CoinHud::runCoinNotEnoughAnimation() {
    if (CoinHud* hud = findCurrent()) {
        hud->runAction(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.2f, 0.8f), scaleTo(0.2f, 1.2f), scaleTo(0.1f, 1)));
        hud->showCoinTip();
    }
}

void CoinHud::findAndSetLocalZOrder(int z) {
    if (CoinHud* hud = findCurrent()) hud->setLocalZOrder(z);
}

CoinHud::~CoinHud() {
    // Covers a counter destroyed without a cleanup. After one, the list is already empty and
    // nothing is credited twice.
    creditExpectedCoins();
}

bool CoinHud::init() {
    if (!FlatButton::init()) return false;
    setName(kName);
    setBackground("common/img_coin_bg.png", {40, 35, 2, 2});
    _coinIcon = Sprite::create();
    _coinIcon->setSpriteFrame(kCoinPicture);
    addChild(_coinIcon, 1);
    _countLabel = orrin::makeBoldLabel(this, "", 32);
    _countLabel->setLocalZOrder(1);
    setCallBack([this] { showCoinTip(); });

    // Needs both the icon and the label, so it comes after they are made.
    onCoinChanged(UserData::shared()->getCoins());
    // The margin is the strip above the safe area plus 20: with a screen 1280 high and a safe area
    // ending at 1240, it is 60.
    Align(this).topMargin(orrin::getScreenHeight() - orrin::getSafeAreaRect().maxY() + 20);
    setLocalZOrder(kRestZ);
    return true;
}

void CoinHud::onEnter() {
    FlatButton::onEnter();
    UserData::shared()->addCoinListener(this);
    // A counter that is being replaced may have paid out since this one was made.
    const int coins = UserData::shared()->getCoins();
    if (_countLabel->getString() != std::to_string(coins)) onCoinChanged(coins);
}

void CoinHud::onExit() {
    removeCoinTip();
    UserData::shared()->removeCoinListener(this);
    FlatButton::onExit();
}

void CoinHud::cleanup() {
    FlatButton::cleanup();
    // The delayed calls of `expectCoins` hold iterators into the list, and these must not be used
    // once it has been emptied here. So the base class cleans up first.
    creditExpectedCoins();
}

void CoinHud::onCoinChanged(int coins) {
    // The text comes from the stored balance and not from the argument, which only shifts the
    // label.
    _countLabel->setString(std::to_string(UserData::shared()->getCoins()));
    // Measured before the label is shrunk, so the background follows the natural width of the
    // number.
    const float countWidth = _countLabel->getContentSize().width;
    orrin::shrinkToWidth(_countLabel, kMaxCountWidth);

    // The width is the number's plus 80, kept within 120 to 178: a number 60 wide gives 140, one
    // of 30 gives 120, and one of 150 gives 178.
    setContentSize({std::clamp(countWidth + 80, 120.0f, 178.0f), kHeight});
    Align(this).rightMargin(12);
    _coinIcon->setPosition(32, kHeight / 2);
    Align(_countLabel).center({coins > 10 ? 20.0f : 16.0f, 0});
}

void CoinHud::onPressStateChangedToNormal() {
    FlatButton::onPressStateChangedToNormal();
    _coinIcon->setSpriteFrame(kCoinPicture);
}

void CoinHud::onPressStateChangedToPressed() {
    FlatButton::onPressStateChangedToPressed();
    _coinIcon->setSpriteFrame(kPressedCoinPicture);
}

// Crediting

void CoinHud::expectCoins(int amount, const std::string& way, float seconds) {
    // List iterators stay valid while other rewards come and go, so each delayed call can erase
    // exactly its own entry, even when two rewards have the same amount and way.
    const auto reward = _expectedCoins.insert(_expectedCoins.end(), {amount, way});
    runAction(sequence(delay(seconds), call([this, reward, amount, way] {
                           // Taken off the list before it is credited, so that a later
                           // `creditExpectedCoins` cannot pay it again.
                           _expectedCoins.erase(reward);
                           runCollectCoinsAnim(amount, way);
                       })));
}

void CoinHud::creditExpectedCoins() {
    // The exchange empties the member before the first credit, which makes a second call harmless.
    for (const auto& [amount, way] : std::exchange(_expectedCoins, {})) {
        UserData::shared()->creditOwedCoins(amount, way);
    }
}

void CoinHud::runCollectCoinsAnim(int amount, const std::string& way) {
    // Only the first of several overlapping labels records the resting order. If the counter rests
    // at 100, a second credit during the first finds the count at 1 and keeps 100, where it would
    // otherwise record the raised 600.
    if (_creditLabels++ == 0) _restZ = getLocalZOrder();
    setLocalZOrder(kAboveDialogsZ);
    UserData::shared()->creditOwedCoins(amount, way);

    Label* gain = orrin::makeBoldLabel(this, format("+%d", amount), 41, Color3B::hex(0x375EB5));
    Align(gain).rightMargin(14).centerY(-110);
    gain->setOpacity(0);
    const auto lower = [this] {
        if (--_creditLabels == 0) setLocalZOrder(_restZ);
    };
    // The label lives 1.1 seconds: 0.3 rising and fading in, 0.5 standing, 0.3 fading out. `lower`
    // then counts it off, and the last one restores the order.
    gain->runAction(
        sequence(spawn(fadeIn(0.3f), moveBy(0.3f, {0, 42})), delay(0.5f), fadeOut(0.3f), call(lower), removeSelf()));
}

void CoinHud::runCollectCircleAnim() {
    orrin::SpineAnimation* burst = OrrinCache::getSpineAnimation("spine/circle.json");
    if (!burst) return;
    _coinIcon->addChild(burst);
    burst->setScale(0.5f);
    Align(burst).center();
    burst->setAnimation(1, "animation", false);
    burst->setOnCompleteCallback([burst](const std::string&) { burst->removeFromParent(); });
}

// The tip

void CoinHud::showCoinTip() {
    // Repeated taps restart the tip instead of stacking bubbles.
    removeCoinTip();
    if (!getParent()) return;
    // The bubble is a sibling of the counter, not its child, so it does not leave with the
    // counter; `onExit` has to remove it.
    Scale9Sprite* bubble = orrin::makeScale9Sprite(getParent(), "common/img_coins_bg.png", {20, 35, 2, 2});
    if (!bubble) return;
    bubble->setName(kTipName);
    bubble->setAnchorPoint({1, 1});
    bubble->setLocalZOrder(getLocalZOrder());
    bubble->setPosition(getPosition() + Vec2(orrin::getScaledSize(this).width / 2, -46));

    Label* text = orrin::makeBoldLabel(bubble, orrin::L_STR("COIN_HUD_TIP"), 27);
    text->setDimensions(270, 0);
    text->setHorizontalAlignment(TextHAlignment::kCenter);
    // The text wraps at 270 and grows downwards, so its height is known only now. A text 60 high
    // makes a bubble of 100.
    bubble->setContentSize({290, text->getContentSize().height + 40});
    Align(text).center({0, -4});

    // Lets the text fade together with its bubble.
    bubble->setCascadeOpacityEnabled(true);
    bubble->setOpacity(0);
    bubble->runAction(sequence(fadeIn(0.2f), delay(1), fadeOut(0.2f), removeSelf()));
}

void CoinHud::removeCoinTip() {
    Node* bubble = orrin::findChildById(getScene(), kTipName);
    // A bubble whose parent is not running stays where it is, and is left to that parent.
    if (bubble && bubble->getParent()->isRunning()) bubble->removeFromParent();
}
