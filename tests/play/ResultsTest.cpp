#include <gmock/gmock.h>

#include "tests/support/Results.h"

using test::Drive;
using testing::ElementsAre;

TEST(Results, TheFirstLevelsLeadIntoOneAnotherThroughTheirResultsAndTheWheel) {
    Drive game({.config = {{"lucky_draw_start_index", 2}, {"lucky_draw_interval", 0}}});
    game.run("solve");
    game.until("LEVEL 1");
    game.until("finger");
    EXPECT_FALSE(game.sees("ProgressCard"));
    EXPECT_THAT(goOnToNextLevel(game), ElementsAre("DoneDialog"));

    game.until("lucky_ticket");
    game.run("solve");
    EXPECT_THAT(goOnToNextLevel(game), ElementsAre("DoneDialog", "DialogLuckyDraw"));
    game.until("LEVEL 3");
    EXPECT_THAT(game.run("events")["missing"], testing::IsEmpty());
}

TEST(Results, TheFirstWinOfALaterDayOffersItsGiftOnce) {
    constexpr long kDay = 24 * 60 * 60;
    const auto win = [](long time) {
        Drive game({.time = test::kUsualStartTime + time});
        game.run("solve");
        return goOnToNextLevel(game);
    };
    EXPECT_THAT(win(0), ElementsAre("DoneDialog"));
    EXPECT_THAT(win(kDay), ElementsAre("DialogFirstWin", "DoneDialog"));
    EXPECT_THAT(win(kDay + 60), ElementsAre("DoneDialog"));
}

TEST(Results, ARatingIsAskedForAgainUntilOneIsGiven) {
    Drive game({.config = {{"rate_interval", "1,2,3"}, {"lucky_draw_start_index", 1}, {"lucky_draw_interval", 0}}});
    game.run("solve");
    game.until("RateUsDialog");
    EXPECT_THAT(game.state()["dialogs"], ElementsAre("DoneDialog", "DialogLuckyDraw", "RateUsDialog"));
    goOnToNextLevel(game);

    game.run("solve");
    game.press("star_5");
    game.run("wait 2");
    goOnToNextLevel(game);

    game.run("solve");
    EXPECT_THAT(goOnToNextLevel(game), ElementsAre("DoneDialog"));
    EXPECT_THAT(game.run("events")["missing"], testing::IsEmpty());
}
