#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "server/LocalServer.h"
#include "tests/support/Drive.h"

using namespace engine;
using test::Drive;

namespace {

/// Phones that share one server, which has codes for skipping to levels 12 and 13.
class Player : public testing::Test {
protected:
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

    static void redeem(Drive& game, const std::string& code) {
        game.run("link zozeduvid://b/" + code);
        game.run("wait 4");
        game.press("btn_ok");
        game.run("wait 4");
    }

    static void signIn(Drive& game) {
        game.run("signin Ada");
        game.run("wait 4");
        game.press("btn_sign_google");
        game.run("wait 2");
        game.press("btn_ok");
        game.run("wait 4");
    }

private:
    server::LocalServer _server{{.dataFolder = files::getWritablePath()}};
};

TEST_F(Player, ProgressAndPurchasesFollowThePlayerToAnotherPhone) {
    Json saved;
    {
        Drive game(phone("old"));
        EXPECT_EQ(game.state()["coins"], 50);
        redeem(game, "WELCOME");  // It arrives during the splash.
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
        game.kill();
    }
    {
        Drive game(phone("old", "12"));
        signIn(game);
    }

    Drive::carryProfiles("old", "new");
    Drive game(phone("new", "1"));
    signIn(game);
    EXPECT_EQ(game.state(), saved);
    EXPECT_EQ(Json::parse(files::readText(Drive::dataFolder("new") + "UserDefaults.json"))["skinActive_4"], 2);
}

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
    for (int link = 0; link < kLinks; ++link) game.run("link zozeduvid://b/GONE" + std::to_string(link));
    game.run("wait 1");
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
        EXPECT_FALSE(game.sees("btn_cityList"));
        game.run("tap 375 667");
        game.press("Free");
        game.run("wait 2");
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

}  // namespace
