#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/core/Missing.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/Json.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "game/player/Settings.h"
#include "game/player/UserData.h"
#include "game/services/AdLoading.h"
#include "game/services/AdManager.h"
#include "game/services/ShallowBannerTouches.h"
#include "host/java/AdCard.h"
#include "host/java/DesktopJava.h"
#include "tests/support/Frames.h"

using namespace engine;
using namespace AdPlacement;
using host::AdAnswer;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Registered for exactly as long as it lives, since the shared AdManager outlives it and would
// otherwise keep a dangling pointer.
struct Listener final : orrin::exp::AdListener {
    Listener() { AdManager::shared()->addAdListener(this); }
    ~Listener() { AdManager::shared()->removeAdListener(this); }

    void onRewardReceived(int id) override { hear("reward " + std::to_string(id)); }
    void onRewardFailed(int id) override { hear("failed " + std::to_string(id)); }

    // The result is stored before the hook runs, so a hook may already read it.
    void hear(std::string result) {
        heard.push_back(std::move(result));
        if (then) then();
    }

    std::vector<std::string> heard;
    // Runs inside the notification, which lets a test change the set of listeners midway.
    std::function<void()> then;
};

class AdManagerTest : public testing::Test {
protected:
    AdManagerTest() { SpriteFrameCache::get().addSpriteFramesWithFile("res/main.plist"); }

    /// Whether the request got through to the ad side.
    bool requests(int placementId) {
        ads.show(placementId);
        test::runSeconds(0.2f);
        // Taking the requests also empties the list, so each call reports on its own request
        // alone.
        return !java.takeAdRequests().empty();
    }

    // Members are built in this order: the scene and the Java side exist before the manager is
    // fetched, and the listener, built last, unregisters first.
    Scene* scene = test::showScene();
    host::DesktopJava java{{.bannerPixels = 100, .interstitials = true}};
    AdManager& ads = *AdManager::shared();
    Listener listener;
};

TEST_F(AdManagerTest, ARewardedRequestIsAlwaysAnsweredLater) {
    // The listener cannot tell a closed video from a failed one. kFail comes last because its
    // toast stays in the scene and would upset a later count.
    const std::pair<AdAnswer, const char*> cases[] = {
        {AdAnswer::kReward, "reward 12"}, {AdAnswer::kClose, "failed 12"}, {AdAnswer::kFail, "failed 12"}};
    for (const auto& [answer, result] : cases) {
        java.setAdAnswer(answer);
        ads.show(kLuckyDraw);
        EXPECT_EQ(java.takeEvents().at(0).name, "Ad_lucky_draw_click");
        EXPECT_EQ(AdLoading::show(), scene->getChildren().back().get());
        // Nothing may be heard inside show() itself, so a caller can finish its own work first.
        EXPECT_THAT(listener.heard, IsEmpty());

        test::runSeconds(0.2f);
        // The exchange empties the list for the next answer.
        EXPECT_THAT(std::exchange(listener.heard, {}), ElementsAre(result));
        EXPECT_EQ(scene->getChildrenCount(), answer == AdAnswer::kFail ? 1u : 0u) << "only a failure leaves a toast";
    }
    EXPECT_THAT(takeMissing(), IsEmpty());
}

TEST_F(AdManagerTest, TheCardRewardsOnlyWhoSeesItOut) {
    const Node& overlay = Director::get().getOverlay();
    // No answer is set in this test, so a real card opens and has to be closed or watched.
    const auto startCard = [&] {
        ads.show(kCoins);
        test::runSeconds(1);
        return dynamic_cast<host::AdCard*>(overlay.getChildren().at(0).get());
    };
    test::tap(startCard()->getContent()->getChildByName("btn_ad_close"));
    startCard();
    EventDispatcher::get().dispatchBackKey();
    startCard();
    // The third card has run for a second and is still unanswered, so the two results belong to
    // the close button and the back key.
    EXPECT_THAT(listener.heard, ElementsAre("failed 4", "failed 4"));

    // Twice the card's length, to be sure that it has run out.
    test::runSeconds(2 * host::AdCard::kSeconds);
    EXPECT_THAT(listener.heard, ElementsAre("failed 4", "failed 4", "reward 4"));
    EXPECT_EQ(overlay.getChildrenCount(), 0u);
    EXPECT_THAT(takeMissing(), IsEmpty());
}

TEST_F(AdManagerTest, AListenerRemovedDuringANotificationIsNotCalled) {
    std::optional<Listener> second(std::in_place);
    // emplace() destroys the second listener and builds a new one in the same storage, all during
    // the first one's callback. A check by address alone would take the new one for the old.
    listener.then = [&] { second.emplace(); };
    ads.onRewardAdCompleted();
    ads.onRewardAdClosed();
    EXPECT_THAT(second->heard, IsEmpty()) << "nor is its successor at the same address";

    // Without the hook the second listener stays in place and hears the next result as usual.
    listener.then = nullptr;
    ads.onRewardAdClosed();
    EXPECT_THAT(second->heard, ElementsAre("failed 0"));
}

TEST_F(AdManagerTest, InterstitialsFollowTheRemoteRules) {
    java.overlayConfig({{"first_interstitial", 5}, {"ad_interval", 30}, {"ad_enter_interval", -1}});
    UserData::shared()->updateClassicIndex(3);
    EXPECT_FALSE(requests(kGameFinish));
    UserData::shared()->updateClassicIndex(4);
    // Level 4 is far enough for an ad, as the next line shows, but an enter interval of -1 keeps
    // the one on entering off.
    EXPECT_FALSE(requests(kGameEnter));
    EXPECT_TRUE(requests(kGameFinish));

    // 28 seconds fall short of the interval of 30, and the 2 that follow complete it.
    clock::advance(28);
    EXPECT_FALSE(requests(kGameRestart));
    clock::advance(2);
    EXPECT_TRUE(requests(kGameRestart));
    // An interval of 0 allows another ad right after the last.
    java.overlayConfig({{"ad_interval", 0}});
    EXPECT_TRUE(requests(kGameRestart));
}

TEST_F(AdManagerTest, TheBannerWaitsForTheForeground) {
    ads.onBackground();
    // The wish is remembered in the background and carried out on return.
    ads.showBanner();
    EXPECT_FALSE(java.isBannerShowing());
    ads.onForeground();
    EXPECT_TRUE(java.isBannerShowing());

    ads.tempHideBanner();
    ads.hideBanner();
    // Restoring undoes a temporary hide but not the real one that came after it.
    ads.restoreBanner();
    EXPECT_FALSE(java.isBannerShowing());
}

TEST_F(AdManagerTest, TheStripSwallowsOnlyTouchesOnItselfWhereverItLies) {
    std::vector<float> passed;
    listen<TouchListener>(scene)->onBegan = [&](const Touch& touch) {
        passed.push_back(touch.location.y);
        // Refusing the touch makes this listener a mere witness: it notes what the strip let
        // through and claims nothing.
        return false;
    };
    // Moved up to 200, the strip must take 205 and 315 and let 195 and 325 pass.
    orrin::make<ShallowBannerTouches>(scene)->setPositionY(200);
    for (const float y : {195, 205, 315, 325, 450}) test::tapAt({300, y});
    EXPECT_THAT(passed, ElementsAre(195, 325, 450));
}

TEST_F(AdManagerTest, AnOpenAdSparesDialogsAndTheWayBackFromTheStore) {
    AdLoading::show();
    ads.setJumpToStoreToRate();
    EXPECT_EQ(ads.canShowOpenAd(), 7);
    // The return from the store excuses one ad only. The second answer differs because the loading
    // dialog is still open.
    EXPECT_EQ(ads.canShowOpenAd(), 2);

    scene = test::showScene();
    EXPECT_EQ(ads.canShowOpenAd(), 0);
    EXPECT_EQ(AdLoading::show()->getParent(), scene) << "the last one went with its scene";
}

TEST_F(AdManagerTest, InstalledDaysTurnEvery24Hours) {
    EXPECT_EQ(AdManager::getInstalledDays(), 0);
    // One second short of 24 hours is still day 1, and the next second begins day 2. With no
    // launch time stored the count is 0.
    Settings::set(Settings::kFirstLaunchTime, static_cast<int>(clock::now()) - 86'399);
    EXPECT_EQ(AdManager::getInstalledDays(), 1);
    clock::advance(1);
    EXPECT_EQ(AdManager::getInstalledDays(), 2);
}

}  // namespace
