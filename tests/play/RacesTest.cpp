/*
 * Plays timed events through the whole game by sending text commands to a Drive and reading its
 * state, dialogs and analytics back. The configuration given at launch decides from which level an
 * event opens, and the start time and the clock command decide when it ends. The helpers win a
 * level and collect event names, so a test first reaches the situation it needs, discards the
 * names so far and then checks what one more step adds.
 */
#include <gmock/gmock.h>

#include "tests/support/Results.h"

using engine::Json;
using test::Drive;
using namespace testing;

namespace {

// Two days after the usual start: 2 x 24 x 60 x 60 = 172800 seconds later.
constexpr long kFridayNoon = test::kUsualStartTime + 2 * 24 * 60 * 60;

// Solves the running level and passes its results, then answers the names of the dialogs met on
// the way, in order.
std::vector<std::string> win(Drive& game) {
    game.run("solve");
    const std::vector<std::string> dialogs = goOnToNextLevel(game);
    game.run("wait 1.5");  // The loading layer opens.
    return dialogs;
}

std::vector<std::string> takeEventNames(Drive& game) {
    const Json answer = game.run("events");
    EXPECT_THAT(answer["missing"], IsEmpty());
    std::vector<std::string> names;
    for (const Json& event : answer["events"]) names.push_back(event["name"]);
    return names;
}

TEST(Races, OneWinGoesThroughTheRushTheRaceAndTheJourneyToItsResult) {
    Drive game({.time = kFridayNoon,
                .config = {{"Hoursrush_start_index", 1},
                           {"Hoursrush_reward_level", "1,9"},
                           {"Champion_start_index", 3},
                           {"Champion_reward_level", 1},
                           {"Champion_robot_speed", "1,1,1,1,1,1,1,1,1,1"},
                           {"Travel_start_index", 3},
                           {"Travel_reward_level", "1"}}});
    win(game);
    win(game);
    game.until("HoursRushDialog");
    game.press("btn_ok");
    game.until("ChampionWelcome");
    game.press("btn_ok");
    // Discards the events of the two wins and the welcomes, so the list read after the third win
    // holds that win's events alone.
    takeEventNames(game);

    const int coins = game.state()["coins"];
    EXPECT_THAT(win(game), ElementsAre("ChampionDialog", "TravelCollectDialog", "DoneDialog"));
    EXPECT_EQ(game.state()["coins"], coins + 100 + 300);
    const std::vector<std::string> chain{"Hour_stage_clear1", "Champion_reward_click", "Travel_reward_claim"};
    std::vector<std::string> names = takeEventNames(game);
    // Other events may come between, so they are dropped before comparing. What remains must match
    // in order, and a reward reported twice would fail.
    std::erase_if(names, [&](const std::string& name) { return std::ranges::count(chain, name) == 0; });
    EXPECT_EQ(names, chain);

    EXPECT_FALSE(game.sees("ChampionEntry"));
    // 604800 seconds are seven days, enough for the next race to welcome the player after the
    // restart.
    game.run("clock 604800");
    game.press("btn_restart");
    game.until("ChampionWelcome");
}

TEST(Races, ARushSurvivesARestartAndEndsWithItsWindow) {
    const Json config = {{"Hoursrush_start_index", 1}};
    {
        Drive game({.config = config});
        win(game);
        EXPECT_FALSE(game.sees("HoursRushEntry"));
        win(game);
        game.press("btn_ok");
        win(game);
        // The kill and the end of this block come before the second launch, which uses the same
        // default device and so finds the rush in its saved data.
        game.kill();
    }
    Drive game({.time = test::kUsualStartTime + 3600, .config = config});
    game.until("1/3");
    game.run("wait 2");
    EXPECT_THAT(game.state()["dialogs"], IsEmpty());

    // The launch was one hour after the usual start, so 7200 seconds more make three hours, by
    // which time the rush is over.
    game.run("clock 7200");
    game.press("btn_restart");
    game.run("wait 3");
    EXPECT_FALSE(game.sees("HoursRushEntry"));
    EXPECT_THAT(takeEventNames(game), Contains("Hour_end"));
}

TEST(Races, EventsThatEndInTheBackgroundLookOnReturnAsALaunchWouldShowThem) {
    constexpr long kWeek = 7 * 24 * 60 * 60;
    Drive game({.time = kFridayNoon, .config = {{"Hoursrush_start_index", 1}, {"Champion_start_index", 3}}});
    win(game);
    win(game);
    passDialogs(game, 1);  // The welcomes of both.
    game.until("HoursRushEntry");
    game.until("ChampionEntry");
    takeEventNames(game);

    // A short spell away changes nothing.
    game.run("background");
    game.run("foreground");
    game.wait(1);
    EXPECT_TRUE(game.sees("HoursRushEntry"));
    EXPECT_TRUE(game.sees("ChampionEntry"));
    EXPECT_THAT(takeEventNames(game), IsEmpty());

    game.run("clock " + std::to_string(kWeek));
    game.run("background");
    game.run("foreground");
    game.wait(1);
    EXPECT_FALSE(game.sees("HoursRushEntry"));
    EXPECT_THAT(game.state()["dialogs"], ElementsAre("ChampionWelcome"));  // The next race's.
    EXPECT_THAT(takeEventNames(game), IsSupersetOf({"Hour_end", "Champion_end"}));
}

TEST(Races, TheFirstChallengeIsPlayedFromTheHomeMenuAndPaysItsReward) {
    Drive game({.config = {{"challenge_entry", 1}}});
    win(game);
    win(game);
    const int coins = game.state()["coins"];
    for (const char* button : {"btn_home", "btn_challenge", "challenge_1"}) game.press(button);
    game.until("CHALLENGE 1");
    game.run("solve");
    game.press("CLAIM");
    game.run("wait 3");
    EXPECT_EQ(game.state()["coins"], coins + 120);
    game.press("btn_back");
    // Two wins lead to level 3, and the challenge in between must not move that on.
    game.until("LEVEL 3");
    EXPECT_THAT(takeEventNames(game), IsSupersetOf({"Challenge_entry_click", "Challenge_finish_claim"}));
}

}  // namespace
