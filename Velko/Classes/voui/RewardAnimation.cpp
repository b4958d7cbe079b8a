/*
 * Plays a burst of coin sprites and credits the amount when the show is over. rewardCoin() makes
 * the node; init() launches the coins and sets off a delayed complete(), timed by the number of
 * coins; complete() credits the store and only then calls back. The timings inside
 * createAnimation() and the constants used by init() describe the same flight and have to be
 * changed together.
 */
#include "Velko/Classes/voui/RewardAnimation.h"

#include "Velko/Classes/GameDelegate.h"
#include "Velko/Classes/util/Animations.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/Screen.h"
#include "Velko/Classes/voui/CoinHudProtocol.h"
#include "Velko/Classes/voui/DataStores.h"
#include "Velko/Classes/voui/PropStore.h"
#include "Velko/Classes/widgets/ShallowTouches.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteActions.h"

using namespace engine;
using namespace orrin;

namespace voui {
namespace {

constexpr int kAmountPerCoin = 5;
constexpr int kFewestCoins = 15;
constexpr int kMostCoins = 25;
constexpr int kCoinZOrder = 10;

constexpr float kSecondsBetweenCoins = 0.03f;
constexpr float kFlightSeconds = 0.87f;
constexpr float kCollectSoundDelay = 0.56f;
constexpr float kBackgroundFadeSeconds = 0.2f;

/// The coins take the four quarters around the start in turn, so that the heap is even.
Vec2 scatter(int coin) {
    const int x = random::integer(25, 120);
    const int y = random::integer(25, 120);
    // Bit 1 of the index picks the side and bit 0 up or down: 1 goes left and down, 2 right and
    // up, 3 right and down, 4 left and up.
    return Vec2(coin & 2 ? x : -x, coin & 1 ? -y : y);
}

}  // namespace

RewardAnimation* RewardAnimation::rewardCoin(int amount, const std::string& way, Callback done) {
    auto* animation = show<RewardAnimation>(amount, way);
    if (animation) {
        // Soon enough after init(), because complete() waits for a delay to run out.
        animation->setCompletedCallback(std::move(done));
    } else if (done) {
        done();
    }
    return animation;
}

bool RewardAnimation::init(int amount, const std::string& way) {
    if (amount < 1) return false;
    make<ShallowTouches>(this);

    // One coin for every 5 begun, held between 15 and 25: 75 gives 74 / 5 + 1 = 15, 76 gives 16,
    // and 1000 would give 200 and is cut to 25.
    const int coins = std::clamp((amount - 1) / kAmountPerCoin + 1, kFewestCoins, kMostCoins);
    const Size screen = getVisibleSize();
    const Vec2 start = screen.center() + Vec2(0, 50);
    Vec2 target(screen.width / 2, screen.height + 50);
    if (CoinHudProtocol* counter = CoinHudProtocol::findCurrent()) {
        target = counter->getCoinIconWorldPosition();
        counter->showCoinCollect(amount, coins, kFlightSeconds);
    }

    createAnimation(start, target, 0);
    // An amount of 1 shows just the coin above, though the delay below still counts all of
    // `coins`.
    for (int coin = 1; amount > 1 && coin < coins; ++coin) {
        createAnimation(start + scatter(coin), target, coin * kSecondsBetweenCoins);
    }

    game().playEffect("sfx/coin_show.mp3");
    runAction(sequence(delay(kCollectSoundDelay), call([] { game().playEffect("sfx/coin_collect.mp3"); })));
    // The last coin sets off one step before this delay's first term ends, so it has faded by the
    // time of the credit: 15 coins give 0.45 + 0.87 = 1.32 s. removeSelf() comes last because
    // complete() still needs the parent.
    runAction(sequence(delay(coins * kSecondsBetweenCoins + kFlightSeconds),
                       call([this, amount, way] { complete(amount, way); }), removeSelf()));
    return true;
}

void RewardAnimation::createAnimation(Vec2 from, Vec2 to, float wait) {
    Sprite* coin = Sprite::create("voui/coin/roll/1.png");
    // A missing picture costs only the show; the credit hangs on the delay in init().
    if (!coin) return;
    coin->setPosition(from);
    coin->setScale(0);
    addChild(coin, kCoinZOrder);

    auto* spin = repeat(animate(orrin::createAnimation("voui/coin/roll/%d.png", 1, 20, 0.05f)), 99);
    // A pull of 30 away from the target before the coin darts towards it.
    const Vec2 windUp = (from - to).normalized() * 30;
    auto* fly = sequence(delay(0.17f), moveBy(0.23f, windUp), eased(moveTo(0.33f, to), ease::sineIn));
    auto* shrink = sequence(delay(0.57f), scaleTo(0.17f, 0.22f));
    // With the 0.1 s of growing before it, the fade ends at 0.1 + 0.67 + 0.1 = 0.87 s, which is
    // kFlightSeconds.
    auto* vanish = sequence(delay(0.67f), fadeOut(0.1f));
    coin->runAction(sequence(delay(wait), scaleTo(0.1f, 1), spawn(spin, fly, shrink, vanish), removeSelf()));
}

void RewardAnimation::setBackgroundColor(Color4B color) {
    removeChild(_background);
    _background = LayerColor::create({color.rgb(), 0});
    addChild(_background, -1);
    _background->runAction(fadeTo(kBackgroundFadeSeconds, color.a));
}

void RewardAnimation::complete(int amount, const std::string& way) {
    if (_background) {
        // It outlives this node by its fade.
        getParent()->addChild(_background, getLocalZOrder());
        _background->runAction(sequence(fadeOut(kBackgroundFadeSeconds), removeSelf()));
        _background = nullptr;
    }
    if (PropStore* store = DataStores::getDefault()->getPropStore()) {
        store->add(kPropTypeCoin, amount, way);
    } else {
        log::error("There is no prop store to credit %d coins to", amount);
    }
    // Called through a copy, which keeps the function and its captures alive even if it replaces
    // _onCompleted or lets go of this node.
    if (const Callback callback = _onCompleted) callback();
}

}  // namespace voui
