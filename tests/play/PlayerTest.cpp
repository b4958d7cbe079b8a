/*
 * Follows a player's progress between phones, a server and damaged or full storage. The fixture
 * runs one local server for the length of a test, and each Drive is a phone with its own data
 * folder that talks to it. A typical test plays and signs in on one phone, carries the profiles to
 * a second, signs in there and compares the game's state. Signing in needs the game to suggest it,
 * so the guide levels given to a phone must include the level that its player is at.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include "engine/io/Files.h"
#include "server/LocalServer.h"
#include "tests/support/Drive.h"
#include "tests/support/Results.h"
#include "tests/support/TestServer.h"

using namespace engine;
using test::Drive;

namespace {

/// Phones that share one server, which has codes for skipping to levels 12 and 13.
class Player : public testing::Test {
protected:
    // Members are built before this body runs, so the codes are written for a server that already
    // exists. A count is a level number: L12 leads to index 11.
    Player() {
        files::write(files::getWritablePath() + "server/codes.json",
                     R"({"L12": {"type": "PUZZLEINDEX", "count": 12}, "L13": {"type": "PUZZLEINDEX", "count": 13}})");
    }

    /// Signing in is suggested at the levels of `guideLevels`.
    Drive::Options phone(const std::string& name, const std::string& guideLevels = "") const {
        return {.device = name,
                .config = {{"login_guide_interval", guideLevels}},
                .arguments = {"--server", _server.getApiUrl()}};
    }

    // The first wait lets the dialog for the code come up, and the second lets its reward or
    // refusal settle before the caller looks.
    static void redeem(Drive& game, const std::string& code) {
        game.run("link zozeduvid://b/" + code);
        game.run("wait 4");
        game.press("btn_ok");
        game.run("wait 4");
    }

    // The sign-in button must be offered at the current level, or there is nothing to press. The
    // name is the same for every caller, so tests that need two people differ by their profiles.
    static void signIn(Drive& game) {
        game.run("signin Ada");
        game.run("wait 4");
        game.press("btn_sign_google");
        game.run("wait 2");
        game.press("btn_ok");
        game.run("wait 4");
    }

private:
    // Lives as long as the fixture, so what one phone saves is there for the next phone of the
    // same test.
    server::LocalServer _server{{.dataFolder = files::getWritablePath()}};
};

TEST_F(Player, ProgressAndPurchasesFollowThePlayerToAnotherPhone) {
    Json saved;
    {
        Drive game(phone("old"));
        EXPECT_EQ(game.state()["coins"], 50);
        redeem(game, "WELCOME");  // It arrives during the splash.
        // The same code again adds nothing: 50 coins and one reward of 250 make the 300 below.
        redeem(game, "WELCOME");
        redeem(game, "L12");
        EXPECT_EQ(game.state()["coins"], 300);

        for (const char* button : {"btn_theme", "tab_pin", "pin_2", "btn_back"}) game.press(button);
        game.run("wait 1");
        saved = game.state();
        EXPECT_EQ(saved["classicIndex"], 11);
        EXPECT_LT(saved["coins"], 300);
        EXPECT_EQ(saved["dialogs"], Json::array());
        EXPECT_FALSE(game.sees("CoinHud"));
        // The kill comes after the purchase, so the next launch has to find it on the disk.
        game.kill();
    }
    {
        // The player stands at level 12, so that is where signing in has to be suggested.
        Drive game(phone("old", "12"));
        signIn(game);
    }

    Drive::carryProfiles("old", "new");
    Drive game(phone("new", "1"));
    signIn(game);
    // The whole state is compared, not just the coins and the level, so any difference between the
    // phones shows.
    EXPECT_EQ(game.state(), saved);
    EXPECT_EQ(Json::parse(files::readText(Drive::dataFolder("new") + "UserDefaults.json"))["skinActive_4"], 2);
}

// Three phones sign in under one name. The second has none of the first one's profiles and must
// start from nothing, and what it then plays must not reach the first player's save. The third
// gets the profiles and finds index 12.
TEST_F(Player, ANameAloneOpensNobodysSave) {
    {
        Drive game(phone("ada", "13"));
        redeem(game, "L13");
        signIn(game);
        EXPECT_EQ(game.state()["classicIndex"], 12);
    }
    {
        // Somebody else, who signs in with the same name and plays on.
        Drive game(phone("other", "1"));
        signIn(game);
        EXPECT_EQ(game.state()["classicIndex"], 0);
        game.run("solve");
        game.run("wait 6");
    }
    Drive::carryProfiles("ada", "new");
    Drive game(phone("new", "1"));
    signIn(game);
    EXPECT_EQ(game.state()["classicIndex"], 12);
}

TEST_F(Player, ManyCodesThatHaveExpiredAskForOneTap) {
    constexpr int kLinks = 300;
    Drive game(phone("phone"));
    game.until("Pin");
    // The links arrive with no wait between them, so they pile up before the game can answer the
    // first.
    for (int link = 0; link < kLinks; ++link) game.run("link zozeduvid://b/GONE" + std::to_string(link));
    game.run("wait 1");
    // One dialog stands for all 300, and no other may follow once it is closed.
    EXPECT_EQ(game.state()["dialogs"], Json::array({"BonusConfirmDialog"}));
    game.press("btn_ok");
    game.run("wait 1");
    EXPECT_EQ(game.state()["dialogs"], Json::array());
}

TEST_F(Player, LeavingTheCityTakesItsBuildingsToThePlayersOtherPhone) {
    const auto enterCity = [](Drive& game) {
        for (const char* button : {"btn_home", "btn_building"}) game.press(button);
        game.run("wait 4");
        EXPECT_EQ(game.state()["scene"], "City");
    };
    {
        Drive game(phone("old", "13"));
        redeem(game, "L13");
        signIn(game);
        enterCity(game);
        // The list of cities is hidden during the city's tutorial, which is how the end of the
        // test tells that the tutorial didn't start over.
        EXPECT_FALSE(game.sees("btn_cityList"));
        game.run("tap 375 667");
        game.press("Free");
        game.run("wait 2");
        // The city is left before the kill, so the building has to be on its way to the server by
        // then and can't wait for an orderly exit.
        game.press("btn_back");
        game.until("btn_home");
        game.kill();
    }

    Drive::carryProfiles("old", "new");
    Drive game(phone("new", "1"));
    signIn(game);
    enterCity(game);
    EXPECT_TRUE(game.sees("btn_cityList")) << "the tutorial began again";
    EXPECT_EQ(game.run("events")["missing"], Json::array());
}

/// The last level index that the game takes from anywhere.
constexpr int kLastLevelIndex = 999'999;

TEST_F(Player, ACloudSaveWhoseLevelNoPlayerCanBeAtIsRefusedWithItsCoinsAndTheLastLevelStaysTheLast) {
    test::TestServer hostile;
    // Takes the place of the fixture's function of the same name, so these phones talk to the
    // test's own server.
    const auto phone = [&](const std::string& name) {
        return Drive::Options{.device = name,
                              .config = {{"login_guide_interval", "1"}},
                              .arguments = {"--server=" + hostile.getOrigin() + "/api/"}};
    };
    const auto keepSave = [&](const Json& classicIndex) {
        // The 999 coins differ from the 50 of a new install, so the balance shows whether the save
        // was taken.
        const Json save{{"classicIdx", classicIndex}, {"coins", 999}, {"client_version", "1.3.0"}};
        hostile.answer("accountData/v2", 200, Json{{"payload", save}}.dump());
    };

    // Past the last level, and numbers that are no level at all, which were once read as this phone's level 0.
    const Json indices = {INT32_MAX, int64_t{INT32_MAX} + 1, 1e300, "12", 0.5};
    for (size_t phoneNumber = 0; phoneNumber < indices.size(); ++phoneNumber) {
        SCOPED_TRACE(indices[phoneNumber].dump());
        keepSave(indices[phoneNumber]);
        // A new phone for each number, so that one save can't cover up the outcome of another.
        Drive game(phone("hostile" + std::to_string(phoneNumber)));
        signIn(game);
        // Level and coins are refused together: taking 999 coins while keeping level 0 would fail.
        EXPECT_EQ(std::pair(game.state()["classicIndex"], game.state()["coins"]), std::pair(Json(0), Json(50)));
        EXPECT_TRUE(game.sees("LEVEL 1"));
    }

    keepSave(kLastLevelIndex);
    Drive game(phone("furthest"));
    signIn(game);
    EXPECT_EQ(std::pair(game.state()["classicIndex"], game.state()["coins"]),
              std::pair(Json(kLastLevelIndex), Json(999)));
    game.run("solve");
    game.run("wait 8");
    test::goOnToNextLevel(game);
    // Solving the last level leaves the index where it is; shown to the player, 999,999 is level
    // 1,000,000.
    EXPECT_EQ(game.state()["classicIndex"], kLastLevelIndex);
    EXPECT_TRUE(game.sees("LEVEL 1000000"));
}

TEST_F(Player, ADamagedSavesBalanceAndLevelAreRepairedAsItOpensAndACodeThenPays) {
    { Drive install(phone("damaged")); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((Drive::dataFolder("damaged") + "game.db").c_str(), &db), SQLITE_OK);
    const char* damage =
        "INSERT OR REPLACE INTO settings VALUES('coins', -1000000000);"
        "INSERT OR REPLACE INTO settings VALUES('pIdx', -5);";
    EXPECT_EQ(sqlite3_exec(db, damage, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);

    Drive game(phone("damaged"));
    game.until("LEVEL 1");
    // Both values were below zero in the file, and both open as 0.
    EXPECT_EQ(std::pair(game.state()["classicIndex"], game.state()["coins"]), std::pair(Json(0), Json(0)));
    redeem(game, "WELCOME");
    // The code pays its 250 onto the repaired 0; added to the damaged balance, it would have
    // vanished in the debt.
    EXPECT_EQ(game.state()["coins"], 250);
}

TEST_F(Player, AQuitOnAFullDiskEndsWellAndSoDoesOneAfterRoomCameBack) {
    // The disk of the phone is full while the module that is preloaded finds this switch.
    const std::string noRoom = files::getWritablePath() + "no-room";
    // Set in this process's environment, from which the driver that is started next inherits it.
    setenv("LD_PRELOAD", (files::getInstallPath() + "lib/libno-room.so").c_str(), 1);
    setenv("TRUNDLE_NO_ROOM", noRoom.c_str(), 1);
#ifdef __SANITIZE_ADDRESS__
    // The module comes before the sanitizer's runtime, and takes nothing of it.
    const char* options = std::getenv("ASAN_OPTIONS");
    // Added to the options already set, so those stay in force.
    setenv("ASAN_OPTIONS", (std::string(options ? options : "") + ":verify_asan_link_order=0").c_str(), 1);
#endif
    // Both rounds use the same phone, so the second starts from what a full disk left behind, with
    // the switch still in place.
    for (const bool roomComesBack : {false, true}) {
        SCOPED_TRACE(roomComesBack ? "room came back" : "still full");
        Drive game(phone("phone"));
        game.until("Pin");
        // The disk fills up after the game has started, so it is the code's reward that finds no
        // room.
        files::write(noRoom, Drive::dataFolder("phone"));
        redeem(game, "WELCOME");
        EXPECT_EQ(game.state()["dialogs"], Json::array({"ConfirmDialog"})) << "no room is told";
        // The player quits at once: the exit puts in place what it can, and the game ends with status 0.
        if (roomComesBack) files::remove(noRoom);
    }
    // Both games have ended by now, as each went out of scope at the end of its round.
    for (const std::string& name : files::list(Drive::dataFolder("phone"))) {
        EXPECT_FALSE(name.ends_with(".newest")) << name << " was left as a copy";
    }
}

}  // namespace
