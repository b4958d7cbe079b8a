/*
 * Lets a simulated player go through the whole game and then checks the diary kept on the way:
 * dialogs, events, and coins earned and spent by source. The first test changes how videos are
 * answered as it goes, so that both answers leave their traces; the second repeats the early
 * levels offline.
 */
#include <gmock/gmock.h>

#include "tests/support/Player.h"

using test::Player;
using test::Videos;
using namespace testing;

// The player itself fails a test where a chain of dialogs hangs, or where the balance is not 50 plus every "Coin_get"
// minus every "Coin_used".

namespace {

/// Ten beyond the built-in levels.
constexpr int kLastLevel = 130;

// The keys come out in the map's sorted order, and an empty map gives an empty list. The value
// type is free because the diary's maps need not share one.
template <class Value>
std::vector<std::string> keysOf(const std::map<std::string, Value>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

TEST(WholeGame, APlayerGetsThroughEveryLevelAndAllThatComesUpOnTheWay) {
    Player player;
    // The arguments are levels to reach, not numbers of levels to play: 30, then 50, then 130.
    player.playThrough(30);
    player.setVideos(Videos::kWatch);
    player.playThrough(50);
    player.setVideos(Videos::kDecline);
    player.playThrough(kLastLevel);

    const Player::Diary& diary = player.getDiary();
    EXPECT_THAT(diary.missing, IsEmpty());
    // One bonus level for every ten levels: 130 / 10 = 13. The stages must come to at least 3 *
    // (13 - 1) = 36.
    EXPECT_EQ(diary.bonusLevels, kLastLevel / 10);
    EXPECT_GE(diary.stages, 3 * (kLastLevel / 10 - 1));
    EXPECT_THAT(diary.dialogs,
                IsSupersetOf({"ChampionDialog", "ChampionWelcome", "DialogBlockCleared", "DialogBonusLevel",
                              "DialogChallengeDone", "DialogFirstWin", "DialogLuckyDraw", "DialogTutorial",
                              "HoursRushDialog", "RateUsDialog", "SignGuideDialog", "TravelCollectDialog"}));
    EXPECT_THAT(keysOf(diary.events),
                IsSupersetOf({"Game_fail", "Theme_reward_apply", "Hour_stage_clear2", "Hour_end",
                              "Champion_reward_click", "Travel_postcard_get", "Day_4_retention"}));
    EXPECT_THAT(keysOf(diary.earned), IsSupersetOf({"classic", "classicRv", "bonus", "bonusRv", "lucky", "challenge",
                                                    "challengeRv", "travel", "build", "other"}));
    // Unlike the supersets above, this list is exact, so a new way to spend coins must be added
    // here.
    EXPECT_THAT(keysOf(diary.spent), UnorderedElementsAre("theme", "build", "challenge"));
}

TEST(WholeGame, TheFirstLevelsNeedNoNetwork) {
    Player player({.device = "offline", .arguments = {"--offline"}});
    player.playThrough(27);

    const Player::Diary& diary = player.getDiary();
    EXPECT_THAT(diary.missing, IsEmpty());
    EXPECT_THAT(keysOf(diary.earned), IsSupersetOf({"classic", "bonus", "challenge"}));
    EXPECT_THAT(keysOf(diary.spent), IsSupersetOf({"theme", "build"}));
}

}  // namespace
