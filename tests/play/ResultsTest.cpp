#include <gmock/gmock.h>

#include "engine/io/Files.h"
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

TEST(Results, AGroupsCoinGiftBelowOneCoinIsNotOffered) {
    const struct {
        int baseCoins;
        bool offered;
        int coinsAfter;
    } cases[] = {{50, true, 100}, {-20, false, 50}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.baseCoins);
        const std::string device = "gift" + std::to_string(expected.baseCoins);
        // Level 7 completes a group.
        engine::files::write(Drive::dataFolder(device) + "server/codes.json",
                             R"({"L7": {"type": "PUZZLEINDEX", "count": 7}})");
        Drive game({.device = device, .config = {{"Done_reward_coin", expected.baseCoins}}});
        game.run("link zozeduvid://b/L7");
        game.run("wait 4");
        game.press("btn_ok");
        game.run("wait 4");
        ASSERT_EQ(game.state()["classicIndex"], 6);
        game.run("events");

        game.run("solve");
        game.run("wait 8");
        EXPECT_EQ(game.sees("btn_multiply"), expected.offered);
        EXPECT_EQ(game.sees("+-20"), false);
        goOnToNextLevel(game);
        EXPECT_EQ(game.state()["coins"], expected.coinsAfter);
        for (const engine::Json& event : game.run("events")["events"]) {
            if (event["name"] == "Coin_get") {
                EXPECT_GE(event["params"]["amount"], 1) << event.dump();
            }
        }
    }
}
