/*
 * Pays coins in two steps: the amount is first recorded as owed in UserData, then a flight is
 * started and the counter is told to expect it. When there is no counter, the owed amount is
 * credited directly. creditAtOnce skips the debt and changes the balance itself. Analytics hears
 * of a gain before the code here changes the balance, because the reported total is worked out
 * from the balance as it stands.
 */
#include "game/player/coins/CoinAnimation.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/util/Animations.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Screen.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/io/Json.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteActions.h"
#include "engine/scene/Director.h"
#include "game/app/Sounds.h"
#include "game/player/UserData.h"
#include "game/player/coins/CoinAmounts.h"
#include "game/player/coins/CoinHud.h"

using namespace engine;

namespace {

/// Above the dialog that pays, below the counter.
constexpr int kFlightZ = 510;
/// Where the coins land, in the counter's space.
constexpr Vec2 kLandingPoint{36, 12};

int coinsToDraw(int amount) {
    // 19 coins draw 2 sprites and 20 draw 10. Both counts are even, which placeInRow needs to
    // centre its row.
    return amount < 20 ? 2 : 10;
}

Vec2 placeInRow(int index, int count) {
    constexpr float kSpacing = 50;
    const int fromMiddle = index - count / 2;
    // For two coins the offsets are -25 and 25; for ten they run from -225 to 225.
    return {(static_cast<float>(fromMiddle) + 0.5f) * kSpacing, 0};
}

Vec2 placeInCluster() {
    constexpr float kSpread = 60;
    return {random::real(-kSpread, kSpread), random::real(-kSpread, kSpread)};
}

void reportGain(int amount, const std::string& way) {
    Stats::onEvent("Coin_get",
                   {{"way", way}, {"total", UserData::shared()->getCoinsAfter(amount)}, {"amount", amount}});
}

void burstOnCounter() {
    // Looked up when the coin arrives, as the counter may have gone since the start.
    if (CoinHud* hud = CoinHud::findCurrent()) hud->runCollectCircleAnim();
}

/// The spin never ends, so a coin stays, invisible, until the flight goes.
Action* flyTo(Vec2 target, int index, Animation* spin) {
    // The first coin grows for 0.27 s and travels for 0.56 s, so it lands at 0.83 s, just before
    // kCreditSeconds. Each later coin starts 0.03 s after the one before, so the tenth lands at
    // about 1.1 s. Only coin 0 carries the burst, which therefore runs once a flight.
    return sequence(
        delay(0.03f * static_cast<float>(index)), scaleTo(0.17f, 1), scaleTo(0.1f, 0.71f),
        spawn(repeatForever(animate(spin)), index == 0 ? sequence(delay(0.35f), call(burstOnCounter)) : nullptr,
              sequence(moveBy(0.23f, {0, -20}), eased(moveTo(0.33f, target), ease::sineIn)),
              sequence(delay(0.4f), scaleTo(0.17f, 0.31f)), sequence(delay(0.5f), fadeOut(0.1f))));
}

}  // namespace

bool CoinAnimation::show(int amount, Vec2 from, const std::string& way, bool inRow) {
    // `way` doubles as the key in the log line when the amount is refused.
    if (!coins::isGain(amount, way)) return false;
    Scene* scene = Director::get().getRunningScene();
    // The scene is checked before anything is owed, so a false from here leaves no debt behind.
    if (!scene || !UserData::shared()->oweCoins(amount, way)) return false;
    return showOwed(amount, from, way, inRow);
}

bool CoinAnimation::show(int amount, Vec2 from, const std::string& way, const CoinReceipt& receipt) {
    if (!coins::isGain(amount, way)) return false;
    Scene* scene = Director::get().getRunningScene();
    if (!scene || !UserData::shared()->oweCoins(amount, way, receipt)) return false;
    return showOwed(amount, from, way);
}

void CoinAnimation::creditAtOnce(int amount, const std::string& way) {
    // No debt is recorded on this path, so whether the amount fits is asked before the gain is
    // reported.
    if (!coins::isGain(amount, way) || !UserData::shared()->canCredit(amount, way)) return;
    reportGain(amount, way);
    UserData::shared()->updateCoins(UserData::shared()->getCoinsAfter(amount));
}

bool CoinAnimation::init(int amount, Vec2 from, const std::string& way, bool inRow) {
    CoinHud* hud = CoinHud::findCurrent();
    // Makes creation fail, which showOwed answers by crediting the coins directly.
    if (!hud) return false;
    // Comes before any sprite is made: if the pictures are missing and the loop breaks off, the
    // counter has still been told of the coins.
    hud->expectCoins(amount, way, kCreditSeconds);

    // The flight node itself is placed at `from`, so that is taken off here. A counter at (100,
    // 900) and a `from` of (0, 200) give a target of (100, 700), which the node's position brings
    // back to (100, 900).
    const Vec2 target = hud->convertToWorldSpace(kLandingPoint) - from;
    Animation* spin = orrin::createAnimation("voui/coin/roll/%d.png", 1, 20, 0.025f);
    const int count = coinsToDraw(amount);
    for (int i = 0; i < count; ++i) {
        Sprite* coin = orrin::makeSprite(this, "voui/coin/roll/1.png");
        if (!coin) break;
        coin->setPosition(orrin::getVisibleSize().center() + (inRow ? placeInRow(i, count) : placeInCluster()));
        // Keeps a coin unseen until its own delay is over.
        coin->setScale(0);
        coin->runAction(flyTo(target, i, spin));
    }

    // The flight goes after 2.5 s, well after the last coin has faded at about 1.14 s.
    runAction(sequence(call([] { Sounds::playEffect(Sounds::EffectType::kCoinShow); }), delay(0.5f),
                       call([] { Sounds::playEffect(Sounds::EffectType::kCoinCollect); }), delay(2), removeSelf()));
    return true;
}

// Owed coins

bool CoinAnimation::showOwed(int amount, Vec2 from, const std::string& way, bool inRow) {
    Scene* scene = Director::get().getRunningScene();
    // The debt stays recorded in this case, so the coins can still be paid later.
    if (!scene) return false;

    auto* flight = engine::create<CoinAnimation>(amount, from, way, inRow);
    if (!flight) {
        creditOwed(amount, way);
        return true;
    }
    reportGain(amount, way);
    flight->setPosition(from);
    scene->addChild(flight, kFlightZ);
    return true;
}

void CoinAnimation::creditOwed(int amount, const std::string& way) {
    // Must come before the credit, or the reported total would count the amount twice.
    reportGain(amount, way);
    UserData::shared()->creditOwedCoins(amount, way);
}

// Needs no scene or counter, since it goes to creditOwed directly.
void CoinAnimation::payOwedCoins() {
    for (const auto& [way, amount] : UserData::shared()->getOwedCoins()) creditOwed(amount, way);
}
