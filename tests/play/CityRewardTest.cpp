/*
 * Finishes a city block in the driven game and checks that its reward is offered and paid once,
 * whatever interrupts it. The fixture plays one install run, then edits that phone's game.db so
 * that a single purchase completes the block. Both tests start games on the same data folder, go
 * to the city, buy the last house level, and compare coins, open dialogs and logged events after a
 * resize or a kill.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include "tests/support/Drive.h"

using namespace engine;
using test::Drive;
using testing::Contains;
using testing::IsEmpty;

namespace {

// The balance written into the save; the price of the house is measured against it.
constexpr int kCoins = 1000;
constexpr int kBlockReward = 100;

/// A phone whose first city has its first block one level short of finished: houses 0 to 5 at their top level 2, and
/// house 6 at level 1. The level scene has its home button from level 13 on.
class CityReward : public testing::Test {
protected:
    // The install run stands in its own scope, so it is over before the database is opened, and it
    // has made the tables that the SQL changes.
    explicit CityReward(const std::string& device = "phone") : _phone{.device = device} {
        { Drive install(_phone); }
        sqlite3* db = nullptr;
        // A constructor can't use the ASSERT macros, so a failed open is recorded and left by a
        // plain return.
        if (sqlite3_open((Drive::dataFolder(device) + "game.db").c_str(), &db) != SQLITE_OK) {
            ADD_FAILURE() << "no game.db";
            return;
        }
        // An UPDATE whose row is missing would change nothing and report no error, so this relies
        // on the install having written the coins.
        std::string sql = "UPDATE settings SET v=" + std::to_string(kCoins) + " WHERE k='coins';";
        sql += "INSERT OR REPLACE INTO settings VALUES('pIdx', 13);";
        // City and block count from 0 in these rows, but from 1 in the event that reports the
        // finished block.
        for (int house = 0; house < 7; ++house) {
            sql += "INSERT INTO building VALUES(0, 0, " + std::to_string(house) + ", " + (house < 6 ? "2" : "1") + ");";
        }
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    Drive::Options phone() const { return _phone; }

    static void enterCity(Drive& game) {
        game.until("btn_home");
        game.run("wait 1");  // The level takes no taps while it comes in.
        for (const char* button : {"btn_home", "btn_building"}) game.press(button);
        game.run("wait 4");
        ASSERT_EQ(game.state()["scene"], "City");
    }

    /// The opening zoom centres the house that is not finished.
    static int buyLastLevel(Drive& game) {
        game.run("tap 375 700");
        game.press("btn_buy");
        game.run("wait 1");
        // With 940 coins left this answers 60; a purchase that didn't happen gives 0.
        return kCoins - game.state()["coins"].get<int>();
    }

    static Json dialogs(Drive& game) { return game.state()["dialogs"]; }

    static std::vector<Json> events(Drive& game, const std::string& name) {
        std::vector<Json> found;
        const Json report = game.run("events");
        for (const Json& event : report["events"]) {
            if (event["name"] == name) found.push_back(event["params"]);
        }
        return found;
    }

private:
    Drive::Options _phone;
};

TEST_F(CityReward, AResizeDuringTheCelebrationStillOffersTheBlocksReward) {
    Drive game(phone());
    enterCity(game);
    game.run("events");
    const int price = buyLastLevel(game);
    ASSERT_GT(price, 0);
    game.run("resize 800 1400");
    game.run("wait 6");
    ASSERT_THAT(dialogs(game), Contains("DialogBlockCleared"));
    // Comparing the whole list also catches a second report of the same block.
    EXPECT_EQ(events(game, "City_finish_block"), (std::vector<Json>{{{"city", 1}, {"block", 1}}}));

    game.press("FlatButton1");
    game.run("resize 750 1334");  // While the coins fly.
    game.run("wait 4");
    EXPECT_EQ(game.state()["coins"], kCoins - price + kBlockReward);
    EXPECT_THAT(dialogs(game), IsEmpty());
    EXPECT_EQ(events(game, "Coin_get"),
              (std::vector<Json>{{{"way", "build"}, {"total", kCoins - price + kBlockReward}, {"amount", 100}}}));
}

TEST_F(CityReward, AKillBeforeTheClaimOffersItAgainAndOneDuringTheFlightPaysItAtTheNextLaunch) {
    int price = 0;
    {
        Drive game(phone());
        enterCity(game);
        price = buyLastLevel(game);
        game.kill();
    }
    {
        Drive game(phone());
        EXPECT_EQ(game.state()["coins"], kCoins - price);
        enterCity(game);
        ASSERT_THAT(dialogs(game), Contains("DialogBlockCleared"));
        EXPECT_EQ(events(game, "City_finish_block").size(), 1u);
        game.kill();  // Before the claim too.
    }
    {
        Drive game(phone());
        enterCity(game);
        ASSERT_THAT(dialogs(game), Contains("DialogBlockCleared"));
        EXPECT_THAT(events(game, "City_finish_block"), IsEmpty()) << "reported at the offer before";
        game.press("FlatButton1");
        game.run("wait 0.4");
        // The claim is pressed but unpaid at this moment, so the kill falls between the two.
        EXPECT_EQ(game.state()["coins"], kCoins - price) << "the coins are still in the air";
        game.kill();
    }
    // The first launch pays what the kill held up, with one Coin_get; the second shows that it
    // isn't paid again.
    for (int launch = 0; launch < 2; ++launch) {
        Drive game(phone());
        game.run("wait 3");
        EXPECT_EQ(game.state()["coins"], kCoins - price + kBlockReward) << launch;
        EXPECT_EQ(events(game, "Coin_get").size(), launch == 0 ? 1u : 0u) << launch;
        enterCity(game);
        game.run("wait 4");
        EXPECT_THAT(dialogs(game), IsEmpty()) << launch;
        EXPECT_EQ(game.state()["coins"], kCoins - price + kBlockReward) << launch;
    }
}

}  // namespace
