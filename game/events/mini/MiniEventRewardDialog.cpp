/*
 * Flies a prize into the dialog and pays it out once. An ordinary prize is a coin that lands,
 * shows its amount and is collected without a tap. A special one is a box; when it has opened,
 * giftOpen makes the coin and the buttons. The automatic path, the claim link and the rewarded
 * video all end in collectCoins, which hides the choice, sends off the coins and later answers 0.
 */
#include "game/events/mini/MiniEventRewardDialog.h"

#include <algorithm>

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Saturated.h"
#include "Velko/Classes/util/Screen.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "game/app/Sounds.h"
#include "game/level/objects/Effects.h"
#include "game/player/coins/ClaimButton.h"
#include "game/player/coins/CoinAnimation.h"
#include "game/player/coins/CoinHud.h"
#include "game/results/Festivities.h"
#include "game/results/ResultStyle.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"

using namespace engine;
using orrin::Align;

namespace {

constexpr int kVideoMultiple = 5;
constexpr int kFlightZ = 1000;
constexpr float kFlightSeconds = 0.4f;

Sprite* makeCoin(Node* parent, const char* picture) {
    Sprite* coin = orrin::make<Sprite>(parent);
    coin->setSpriteFrame(picture);
    return coin;
}

}  // namespace

MiniEventRewardDialog::MiniEventRewardDialog() : ListensToAds(230, {"spine/first_win_box.png"}) {}

bool MiniEventRewardDialog::init(int reward, bool special, int specialIndex, Vec2 start, float delay) {
    _reward = reward;
    _special = special;
    _specialIndex = specialIndex;
    _start = start;
    // Refuses to open without a target scene, because makeContent hangs the prize on it.
    return orrin::getTargetScene() && DialogBase::init(delay);
}

void MiniEventRewardDialog::makeContent() {
    // The prize is not put in here: it starts on the scene and flyIn moves it over when it has
    // landed.
    _content = Node::create();
    if (_special) {
        _box = orrin::make<orrin::SpineAnimation>(orrin::getTargetScene(), "spine/first_win_box.json");
    } else {
        _coin = makeCoin(orrin::getTargetScene(), "luckydraw/icon_coin_3.png");
    }
    orrin::make<CoinHud>(_content);
    Stats::onEvent("MiniEvent_reward_show");
}

// The entrance

void MiniEventRewardDialog::showEnterAnimation(float wait) {
    setOpacity(0);
    runAction(sequence(delay(wait), fadeTo(kFadeSeconds, _bgOpacity)));
    if (_special) {
        // The sound follows the opening by 0.14 s and the coin by 0.77 s, the sum of the two
        // delays, so both match the box's animation only while these numbers do.
        runAction(sequence(delay(wait), flyIn(_box, {-8, 20}), call([this] { results::openGiftBox(_box); }),
                           delay(0.14f), call([] { Sounds::playEffect(Sounds::EffectType::kBoxOpen); }), delay(0.63f),
                           call([this] { giftOpen(); })));
    } else {
        // The amount is added on landing and stays readable for half a second before the coins are
        // collected.
        runAction(sequence(delay(wait), flyIn(_coin, {0, 140}),
                           call([this] { decorateCoin(_coin->getContentSize().center()); }), delay(0.5f),
                           call([this] { collectCoins(_reward); })));
    }
}

// The returned action runs on the dialog; targeted makes it move the prize, which is not yet the
// dialog's child.
Action* MiniEventRewardDialog::flyIn(Node* prize, Vec2 offset) {
    if (!prize) return nullptr;
    prize->setLocalZOrder(kFlightZ);
    prize->setPosition(_start);
    prize->setScale(0);
    const Vec2 end = orrin::getVisibleSize().center() + offset;
    const auto join = [this, prize] {
        // The high z order only served the flight over the scene; inside _content the prize takes
        // its ordinary place.
        prize->setLocalZOrder(0);
        orrin::resetParent(prize, _content);
    };
    return sequence(targeted(prize, spawn(moveTo(kFlightSeconds, end), scaleTo(kFlightSeconds, 1))), call(join));
}

// Label and sparkles are children of the coin, so they move with it, and cascading passes its
// opacity on to them. `sparkleAt` is in the coin's own space.
void MiniEventRewardDialog::decorateCoin(Vec2 sparkleAt) {
    Label* amount = orrin::makeBoldLabel(_coin, std::to_string(_reward), 62);
    amount->enableOutline({0, 0, 0, 0x87}, 3);
    Align(amount).center({0, -64});
    _coin->setCascadeOpacityEnabled(true);
    playParticles(_coin, "particle/gift_star.plist", sparkleAt);
}

// Needed before any claim in a special dialog: until this runs, _coin is null and there are no
// buttons.
void MiniEventRewardDialog::giftOpen() {
    Sounds::playEffect(Sounds::EffectType::kGetItem);
    _coin = makeCoin(_content, "luckydraw/icon_coin_1.png");
    Align(_coin).center({0, 260});
    decorateCoin({40, 30});

    results::riseFromBox(_coin);
    makeButtons();
}

void MiniEventRewardDialog::showExitAnimation() {
    fadeOutAndRemove(this);
}

// The claim

int MiniEventRewardDialog::getPlacement() const {
    // Special stages beyond the fourth share its placement.
    return std::min<int>(AdPlacement::kMiniEventBox1 + _specialIndex, AdPlacement::kMiniEventBox4);
}

void MiniEventRewardDialog::makeButtons() {
    _choice.makeVideoButton(_content, _reward, kVideoMultiple, -276)->setCallBack([this] {
        // Disabled before the video is requested, so that a second tap cannot request another. The
        // coins wait for onRewardReceived; onRewardFailed enables the buttons again.
        enableButtons(false);
        AdManager::shared()->show(getPlacement());
    });
    _choice.makeLink(_content, orrin::L_STR("CLAIM"), -424, results::kSecondThoughtSeconds)->setCallBack([this] {
        // The index counts from 0 and the event names from 1, so the first box logs
        // mini_event_box1_claim.
        Stats::onEvent(format("mini_event_box%d_claim", _specialIndex + 1));
        collectCoins(_reward);
    });
}

// Also runs for an ordinary prize, whose dialog never called makeButtons.
void MiniEventRewardDialog::hideButtons() {
    results::shield(*this);
    fadeOutTree(_coin);
    _choice.hide();
}

void MiniEventRewardDialog::collectCoins(int amount) {
    // Sets the flag and reads its old value in one step, so a claim and a late video reward cannot
    // both pay.
    if (std::exchange(_collected, true)) return;
    hideButtons();
    if (_receipt) {
        CoinAnimation::show(amount, results::kCoinsFrom, "other", *_receipt);
    } else {
        CoinAnimation::show(amount, results::kCoinsFrom, "other");
    }
    // The answer waits for the coins' flight, during which the dialog has to stay alive.
    runAction(sequence(delay(results::kPayoutSeconds), call([this] { answer(0); })));
}

void MiniEventRewardDialog::onRewardReceived(int placementId) {
    // An ordinary dialog offers no video, and other placements are not its own. The product is the
    // whole payment: a reward of 20 pays 100, not 100 on top of 20.
    if (_special && placementId == getPlacement()) collectCoins(orrin::multiplied(_reward, kVideoMultiple));
}

void MiniEventRewardDialog::onRewardFailed(int placementId) {
    // Nothing is paid on failure; the player may try again or take the plain claim.
    if (placementId == getPlacement()) enableButtons(true);
}
