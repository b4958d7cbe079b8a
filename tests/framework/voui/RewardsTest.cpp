/*
 * Tests how rewards are counted, shown and claimed, from the PropStore that keeps the amounts to
 * the coins that fly and the gift box that can multiply a prize. In the `Props` tests a change
 * goes through the store to its listeners and to the Java calls that report it. In the `Gifts`
 * tests a tap starts a rewarded video, `Ads` plays the part of the advertiser, and the box hands
 * the amount to a claim callback. Timing matters throughout: many taps count just after something
 * has appeared or before it has faded.
 */
#include <climits>

#include "Velko/Classes/ads/BaseAdManager.h"
#include "Velko/Classes/voui/CoinHudProtocol.h"
#include "Velko/Classes/voui/DataStores.h"
#include "Velko/Classes/voui/GiftBox.h"
#include "Velko/Classes/voui/GiftSlider.h"
#include "Velko/Classes/voui/PropStore.h"
#include "Velko/Classes/voui/RewardAnimation.h"
#include "Velko/Classes/voui/UnifiedButton.h"
#include "engine/effects/SkeletonNode.h"
#include "engine/render/Sprite.h"
#include "tests/framework/voui/LibraryTest.h"

using namespace engine;
using namespace test;
using namespace testing;
using namespace voui;
using orrin::make;

namespace {

// Writes down each change as "key way", so a test can check the number, the order and the origin
// of what was heard.
struct Listener final : PropChangeListener {
    void onPropChanged(const std::string& key, const std::string& way) override { heard.push_back(key + " " + way); }
    std::vector<std::string> heard;
};

class Props : public LibraryTest {
protected:
    PropStore store;
    Listener listener;
};

TEST_F(Props, ACountNeverGoesBelowZeroAndEveryChangeIsReported) {
    store.setInitValues({{"coins", 5}});
    // A count that is already set is kept: coins stay at 5 and the 100 is ignored, while hints,
    // which are new, start at 3.
    store.setInitValues({{"coins", 100}, {"hints", 3}});
    store.addListener("coins", &listener);

    // Taking 6 from 5 would leave -1, so the whole change is refused, with no partial payment and
    // no report.
    EXPECT_FALSE(store.add("coins", -6, "game"));
    // INT_MIN has no positive counterpart in an int, so a check that simply negated the amount
    // would overflow.
    EXPECT_FALSE(store.add("coins", INT_MIN, "game"));
    EXPECT_TRUE(store.add("coins", -5, "game"));
    EXPECT_TRUE(store.add("hints", 3, "rv"));

    EXPECT_EQ(store.get("coins"), 0);
    EXPECT_EQ(store.getTotalUsed("coins"), 5);
    EXPECT_EQ(store.get("hints"), 6);
    EXPECT_EQ(store.getTotalUsed("hints"), 0);
    // The refused changes are not heard, and neither is the one to hints, since the listener was
    // added for coins alone.
    EXPECT_THAT(listener.heard, ElementsAre("coins game"));
    // The sign goes into the event's name, "used" or "get", and the amount is reported as a
    // positive number.
    EXPECT_EQ(java.events("coins_used"), std::vector<Json>(1, {{"way", "game"}, {"amount", 5}}));
    EXPECT_EQ(java.events("hints_get"), std::vector<Json>(1, {{"way", "rv"}, {"amount", 3}}));

    std::vector<std::string> properties;
    for (const velko::JavaCall& call : java.calls("setFirebaseUserProperty")) {
        properties.push_back(std::get<std::string>(call.arguments[0]) + "=" + std::get<std::string>(call.arguments[1]));
    }
    // Setting the initial values sends no property. The lifetime total is sent just for the prop
    // that was spent.
    EXPECT_THAT(properties, ElementsAre("coins_count=0", "lt_coins_used=5", "hints_count=6"));
}

TEST_F(Props, ATestChangeIsHeardButNotReportedAndAHugeOneDoesNotWrapRound) {
    // Adding the same listener twice makes it hear a change twice, and one removal takes off one
    // of the two: 2 + 1 = 3 in the end.
    store.addListener("coins", &listener);
    store.addListener("coins", &listener);
    EXPECT_TRUE(store.add("coins", 10, kPropChangeWayTest));
    store.removeListener("coins", &listener);
    // 10 + INT_MAX does not fit an int, so the count stops at INT_MAX.
    EXPECT_TRUE(store.add("coins", INT_MAX, kPropChangeWayTest));

    EXPECT_EQ(store.get("coins"), INT_MAX);
    EXPECT_THAT(listener.heard, SizeIs(3));
    EXPECT_THAT(java.events("coins_get"), IsEmpty());
}

// The coins find this node by its name, fly to its icon and tell it how many are coming, which it
// keeps in `announced`.
struct Counter : Node, CoinHudProtocol {
    Vec2 getCoinIconWorldPosition() override { return {60, 1280}; }
    void showCoinCollect(int, int coinCount, float) override { announced = coinCount; }
    int announced = 0;
};

TEST_F(Props, CoinsFlyToTheCounterAndAreCreditedBeforeTheCallback) {
    // The reward credits the store installed here. The next test leaves this out and gets a log
    // entry instead.
    DataStores::Builder().setPropStore(&store);
    auto* counter = make<Counter>(scene);
    counter->setName(CoinHudProtocol::kNodeId);

    // The announced number fits one coin for every 5, rounded up and kept between 15 and 25: 76
    // gives 16, and 500 gives 25 instead of 100. An amount of 1 still shows a single coin,
    // although 15 are announced.
    for (auto [amount, announced, flying] : {std::tuple{1, 15, 1u}, {75, 15, 15u}, {76, 16, 16u}, {500, 25, 25u}}) {
        SCOPED_TRACE(amount);
        const int before = store.get("coins");
        int credited = 0;
        // The callback reads the store itself, so `credited` is right only if the money arrived
        // before the call.
        const auto* shower =
            RewardAnimation::rewardCoin(amount, "free", [&] { credited = store.get("coins") - before; });
        const auto coins = findAll<Sprite>(shower);
        EXPECT_EQ(counter->announced, announced);
        ASSERT_EQ(coins.size(), flying);

        // For 15 coins this is 15 * 0.03 + 0.85 = 1.3 seconds. The last coin has landed by then,
        // but the amount is not yet credited.
        runSeconds(announced * 0.03f + 0.85f);
        EXPECT_THAT(coins.back()->getPosition(), IsAbout(60, 1280));
        EXPECT_EQ(store.get("coins"), before);
        runSeconds(0.1f);
        EXPECT_EQ(credited, amount);
        // Just the counter is left, so the shower has removed itself.
        EXPECT_EQ(scene->getChildrenCount(), 1u);
    }
    EXPECT_THAT(std::vector(game->sounds.begin(), game->sounds.begin() + 2),
                ElementsAre("sfx/coin_show.mp3", "sfx/coin_collect.mp3"));
}

TEST_F(Props, ARewardEndsEvenWithoutAnAmountOrAStore) {
    int ended = 0;
    // With nothing to show there is no node to return, and the callback runs at once, without
    // waiting for a frame.
    EXPECT_FALSE(RewardAnimation::rewardCoin(0, "free", [&] { ++ended; }));
    EXPECT_EQ(ended, 1);

    // Without a store the animation still plays and still calls back, so whoever waits for the end
    // is not left hanging.
    RewardAnimation::rewardCoin(INT_MAX, "free", [&] { ++ended; })->setBackgroundColor({0, 0, 0, 128});
    runSeconds(2);
    EXPECT_EQ(ended, 2);
    EXPECT_THAT(logged, HasSubstr("no prop store"));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// An ad manager without frequency limits. Its loading and reward hooks do nothing, so a test
// decides alone how a video ends.
struct Ads final : orrin::exp::BaseAdManager {
    std::string getUnitName(int) const override { return "gift"; }
    bool freqCtrl(int) const override { return false; }
    void sendReward(int) override {}
    void showLoading(float) override {}

    // The completion comes before the closing, and a video that was broken off sends just the
    // closing.
    void finishVideo(bool watched) {
        if (watched) onRewardAdCompleted();
        onRewardAdClosed();
    }
};

class Gifts : public LibraryTest {
protected:
    // Any number would do, as long as the box and the videos use the same one; the first gift test
    // plays another placement by adding 1.
    static constexpr int kPlacement = 7;

    /// Its owner closes it at the first claim.
    void open(GiftBox::AdClaimType type, int amount = 20) {
        box = make<GiftBox>(scene);
        box->setAdPlacement(kPlacement);
        box->setAdClickCallback([this] { ++adClicks; });
        box->setClaimCallback([this](int count) {
            claims.push_back(count);
            // Dismissing from inside the claim callback means that the box has to cope with being
            // closed while it is still handling the claim.
            box->dismiss();
        });
        box->openSingle(Sprite::create("voui/coin/3.png"), amount, type);
    }

    void tapVideoButton() const { tap(findAll<UnifiedButton>(scene).front()); }
    // Returns at once if the label is already there, and gives up silently after 200 frames, so
    // the caller's next step must reveal a failure.
    void runUntilLabel(const std::string& text) const {
        for (int frame = 0; frame < 200 && !findLabel(text); ++frame) runFrames();
    }

    Ads ads;
    // Weak, so it turns false when the box goes and does not keep it alive.
    WeakPtr<GiftBox> box;
    std::vector<int> claims;
    int adClicks = 0;
};

TEST_F(Gifts, OnlyItsOwnVideoWatchedToTheEndDoublesAGift) {
    open(GiftBox::AdClaimType::kDouble);
    tapVideoButton();
    EXPECT_EQ(adClicks, 0) << "it has not appeared yet";
    runSeconds(2);
    EXPECT_EQ(findAll<SkeletonNode>(box).front()->getAnimation(1), "box_still");

    // A video for another placement, even one watched to its end, must not pay out this box.
    ads.showRewarded(kPlacement + 1);
    ads.finishVideo(true);
    tapVideoButton();
    ads.finishVideo(false);
    EXPECT_THAT(claims, IsEmpty());

    runSeconds(1);
    tapVideoButton();
    ads.finishVideo(true);
    // Double the 20 that the box was opened with. The tap made before the box appeared is missing
    // from the click count of 2.
    EXPECT_THAT(claims, ElementsAre(40));
    EXPECT_EQ(adClicks, 2);
}

TEST_F(Gifts, AGiftThatIsFadingCannotBeClaimedAgain) {
    open(GiftBox::AdClaimType::kDouble);
    runSeconds(2);
    tapLabel("CLAIM");
    // The box itself is gone at once, but its button is still in the scene while it fades, so a
    // tap can still hit it.
    EXPECT_FALSE(box);
    tapVideoButton();
    runSeconds(1);
    EXPECT_THAT(claims, ElementsAre(20));
    EXPECT_EQ(adClicks, 0);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(Gifts, TheSliderPaysTheZoneThatItWasStoppedOn) {
    open(GiftBox::AdClaimType::kSlider);
    EXPECT_TRUE(findLabel("CLAIM × 2") && findLabel("+40"));
    runSeconds(1.6f);

    // Waiting for the lower zone first makes sure that the marker has only just entered the next
    // one, which leaves time to tap before it moves on.
    runUntilLabel("CLAIM × 2");
    runUntilLabel("CLAIM × 3");
    tapVideoButton();
    runSeconds(1);
    // While the video is running the plain claim must not pay, and the marker must stand still:
    // the label keeps showing 20 * 3 = 60.
    tapLabel("+20");
    EXPECT_TRUE(findLabel("+60"));
    // Broken off, the video pays nothing and sets the marker moving again, so the highest zone can
    // be reached: 20 * 5 = 100.
    ads.finishVideo(false);

    runUntilLabel("CLAIM × 5");
    tapVideoButton();
    runSeconds(1);
    ads.finishVideo(true);
    EXPECT_THAT(claims, ElementsAre(100));

    // The slider is still fading, and still listening, but its box has gone.
    runFrames();
    ads.finishVideo(true);
    EXPECT_THAT(claims, SizeIs(1));
}

TEST_F(Gifts, TheSlidersPlainClaimIgnoresTheMarker) {
    // Large enough that times 5 would overflow an int. The label stops at INT_MAX, while the plain
    // claim pays the amount unmultiplied.
    open(GiftBox::AdClaimType::kSlider, INT_MAX / 2);
    runSeconds(1.6f);
    runUntilLabel("CLAIM × 5");
    EXPECT_TRUE(findLabel("+" + std::to_string(INT_MAX)));
    tap(findAll<orrin::FlatButton>(scene).back());
    EXPECT_THAT(claims, ElementsAre(INT_MAX / 2));
}

TEST_F(Gifts, TheSlidersEventsAgreeWithItsPicture) {
    auto* slider = make<GiftSlider>(scene, "voui/coin/ic_btn.png", 1);
    const SkeletonNode* skeleton = findAll<SkeletonNode>(slider).front();
    for (int frame = 0; frame < 240; ++frame) {
        runFrames();
        // The zones are the same on both sides of the middle, so the distance is enough: at -100
        // it is 100, which lies between 40 and 148 and means times 3.
        const float x = std::abs(skeleton->getBonePosition("marker").x);
        // Close to a border the label may change a frame before or after the picture does, so
        // these frames are not judged.
        if (std::abs(x - 40) < 1 || std::abs(x - 148) < 1) continue;
        ASSERT_TRUE(findLabel(x < 40 ? "CLAIM × 5" : x < 148 ? "CLAIM × 3" : "CLAIM × 2")) << x;
    }
    slider->dismiss();
    slider->dismiss();
    // The second dismissal must not start another fade on top of the first.
    EXPECT_EQ(slider->getNumberOfRunningActions(), 1u);
}

}  // namespace
