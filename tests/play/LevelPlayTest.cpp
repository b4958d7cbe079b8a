/*
 * Plays whole levels with the driver's solve command and checks how the player's progress moves
 * on: from level 1 to level 2 across a relaunch, and through three stages that count as one level.
 */
#include <gmock/gmock.h>

#include "tests/support/Drive.h"

using engine::Json;
using test::Drive;

namespace {

/// Waits half a second at a time, for at most half a minute.
bool waitFor(Drive& game, const std::string& field, const Json& value) {
    // Sixty tries of half a second make the half minute. The field is read before each wait, so a
    // value that is already there costs no game time.
    for (int tries = 0; tries < 60 && game.state()[field] != value; ++tries) game.run("wait 0.5");
    return game.state()[field] == value;
}

}  // namespace

TEST(LevelPlay, AFreshInstallIsTaughtLevelOneAndARelaunchShowsLevelTwo) {
    {
        Drive game;
        game.until("LEVEL 1");
        game.until("TutorialFinger");
        EXPECT_TRUE(game.sees("Pull the pin to get every ball into the truck!"));
        EXPECT_FALSE(game.sees("btn_restart"));

        game.run("solve");
        EXPECT_EQ(game.state()["collected"], game.state()["total"]);
        ASSERT_TRUE(waitFor(game, "classicIndex", 1));
        EXPECT_THAT(game.run("events")["missing"], testing::IsEmpty());
    }
    Drive game;
    game.until("LEVEL 2");
}

TEST(LevelPlay, ThreeStagesShareASceneAndCountAsOneLevel) {
    Drive game({.config = {{"Stage_start_index", 1}}});
    game.until("StageEntry");
    for (int stage = 0; stage < 3; ++stage) {
        // The next stage has to be ready for play before it can be solved.
        ASSERT_TRUE(waitFor(game, "playState", 0));
        // The index stays at 0 through all three stages and moves on after the last.
        EXPECT_EQ(game.state()["classicIndex"], 0);
        game.run("solve");
    }
    ASSERT_TRUE(waitFor(game, "classicIndex", 1));

    std::vector<int> finished;
    const Json log = game.run("events");
    for (const Json& event : log["events"]) {
        if (event["name"] == "Game_finish") finished.push_back(event["params"]["stage"]);
    }
    EXPECT_THAT(finished, testing::ElementsAre(0, 1, 2));
    EXPECT_THAT(log["missing"], testing::IsEmpty());
}
