/*
 * Decides which ads the game asks for and when, and leaves the showing to `BaseAdManager`. `show`
 * sorts a placement into interstitial or rewarded by its id; the first kind then has to pass a
 * level check, and the second is counted as a click. The remaining overrides supply names,
 * frequency limits and the loading dialog. The free functions at the end pass on what the shared
 * instance knows about the banner.
 */
#include "game/services/AdManager.h"

#include "Velko/Classes/analytics/Stats.h"
#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"
#include "game/player/Settings.h"
#include "game/player/UserData.h"
#include "game/results/DoneDialog.h"
#include "game/services/AdLoading.h"
#include "platform/bridge/Velko.h"

using namespace engine;
using namespace AdPlacement;

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

/// As the ad networks' accounts have them, misspelling and all.
constexpr std::pair<int, const char*> kAdUnitNames[] = {
    {kGameEnter, "game_enter"},
    {kGameFinish, "game_finsh"},
    {kGameRestart, "game_restart"},
    {kCoins, "coins"},
    {kBonusLevelSkip, "bonus_level_skip"},
    {kBonusFailedRetry, "bonus_failed_retry"},
    {kBonusReward, "bonus_reward"},
    {kBonusRewardX2, "bonus_reward_x2"},
    {kDoneReward, "done_reward"},
    {kFirstWin, "first_win"},
    {kClassicSkip, "classic_skip"},
    {kLuckyDraw, "lucky_draw"},
    {kTravelReward, "travel_reward"},
    {kTravelDiary, "travel_diary"},
    {kChallengeReward, "challenge_reward"},
    {kChallengeReplay, "challenge_replay"},
    {kMiniEventBox1, "mini_event_box1"},
    {kMiniEventBox2, "mini_event_box2"},
    {kMiniEventBox3, "mini_event_box3"},
    {kMiniEventBox4, "mini_event_box4"},
    {kTravelCollect, "travel_reward"},
};

}  // namespace

AdManager* AdManager::shared() {
    static Immortal<AdManager> instance;
    return instance.get();
}

int AdManager::getInstalledDays() {
    const int firstLaunch = Settings::getInt(Settings::kFirstLaunchTime, 0);
    // The division drops the fraction: 90000 seconds after the first launch is 1 + 1 = day 2.
    return firstLaunch == 0 ? 0 : static_cast<int>((clock::now() - firstLaunch) / kSecondsPerDay) + 1;
}

void AdManager::show(int placementId) {
    if (isRewarded(placementId)) {
        showRewarded(placementId);
    } else {
        showInterstitial(placementId);
    }
}

void AdManager::showInterstitial(int placementId) {
    // The index counts from 0 and the setting from 1: if the setting is 5, index 3 is level 4 and
    // gets no ad, while index 4 does. The request is dropped without notice to the caller.
    const int levelNumber = UserData::shared()->getClassicIndex() + 1;
    if (levelNumber >= velko::getIntConfig("first_interstitial")) BaseAdManager::showInterstitial(placementId);
}

void AdManager::showRewarded(int placementId) {
    // For `kCoins` the event is "Ad_coins_click", so renaming a unit in the table renames its
    // event as well.
    Stats::onEvent("Ad_" + getUnitName(placementId) + "_click");
    BaseAdManager::showRewarded(placementId);
}

std::string AdManager::getUnitName(int placementId) const {
    // The search goes by id because names are not unique: `kTravelReward` and `kTravelCollect`
    // share "travel_reward", so a name cannot be turned back into an id.
    for (const auto& [id, name] : kAdUnitNames) {
        if (id == placementId) return name;
    }
    return {};
}

bool AdManager::freqCtrl(int placementId) const {
    // True means that the ad is held back. Rewarded placements are outside the range and so are
    // not limited.
    if (placementId < kGameEnter || placementId > kGameRestart) return false;
    const int interval = velko::getIntConfig(placementId == kGameEnter ? "ad_enter_interval" : "ad_interval");
    // A negative interval holds back every ad of the placement and 0 sets no limit. With 60, an ad
    // is held back until 60 seconds have passed since the last one; that time is not asked for per
    // placement.
    const bool switchedOff = interval < 0;
    return switchedOff || (interval > 0 && clock::now() - getLastAdTime() < interval);
}

void AdManager::showLoading(float /*delay*/) {
    AdLoading::show();
}

void AdManager::dismissLoading() {
    AdLoading::disappear();
}

bool AdManager::blocksOpenAd(const orrin::DialogBase& dialog) const {
    // The pointer form of the cast gives null for other dialogs, so they block the ad;
    // `DoneDialog` and classes derived from it do not.
    return !dynamic_cast<const DoneDialog*>(&dialog);
}

float getBannerAdHeight() {
    return AdManager::shared()->getBannerHeight();
}

bool isBannerOnTop() {
    return false;
}

bool isBannerShowing() {
    return AdManager::shared()->isBannerShowing();
}
