#pragma once

/// The ids under which the game asks for ads. Plain ints, because listeners and the Java side speak in those.
namespace AdPlacement {

enum : int {
    // Interstitials
    kGameEnter = 0,
    kGameFinish = 1,
    kGameRestart = 2,
    // Rewarded
    kCoins = 4,
    kBonusLevelSkip = 5,
    kBonusFailedRetry = 6,
    kBonusReward = 7,
    kBonusRewardX2 = 8,
    kDoneReward = 9,
    kFirstWin = 10,
    kClassicSkip = 11,
    kLuckyDraw = 12,
    kTravelReward = 13,
    kTravelDiary = 14,
    kChallengeReward = 15,
    kChallengeReplay = 16,
    kMiniEventBox1 = 17,
    kMiniEventBox2 = 18,
    kMiniEventBox3 = 19,
    kMiniEventBox4 = 20,
    kTravelCollect = 21,
};

constexpr bool isRewarded(int id) {
    return id > kGameRestart;
}

}  // namespace AdPlacement
