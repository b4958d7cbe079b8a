#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "tests/support/Drive.h"
#include "tests/support/TestServer.h"

using namespace engine;
using test::Drive;

namespace {

class Services : public testing::Test {
protected:
    /// Launches the game against the test's server, and answers the parameters with which it entered its level.
    Json enterLevel(const std::function<void(Drive&)>& then = nullptr) {
        Drive game({.arguments = {"--server=" + server.getOrigin() + "/api/"}});
        game.until("Pin");
        game.run("wait 2");
        const Json events = game.run("events")["events"];
        if (then) then(game);
        for (const Json& event : events) {
            if (event["name"] == "Game_enter") return event["params"];
        }
        return {};
    }

    test::TestServer server;
};

TEST_F(Services, AnExperimentsLevelIsPlayedOfflineAfterARestart) {
    server.writeOverride("puzzles/5001.json", Json::parse(R"({"sz": [750, 1334], "bp": [375, 190],
        "p": [{"h": [643, 815], "t": [171, 815]}], "b": [{"p": [375, 860], "n": 1, "color": true, "min": 9, "max": 12}]})"));
    server.writeOverride("experiments.json", Json::parse(R"({"matchedExpList": [{"id": 7, "scope": {"min": 1, "max": 3},
        "conf": {"groupName": "b", "data": [{"level": 1, "puzzleId": 5001}]}}]})"));
    EXPECT_EQ(enterLevel()["pid"], "5001");

    server.stop();
    const Json params = enterLevel();
    EXPECT_EQ(params["pid"], "5001");
    EXPECT_EQ(params["exp_group"], "b");
}

TEST_F(Services, ARevokedTokenLeadsToOneNewRegistrationAndLosesNoProgress) {
    enterLevel([](Drive& game) {
        game.run("solve");
        game.run("wait 10");
    });
    server.revokeTokens();
    EXPECT_EQ(enterLevel()["lv"], 2);
    EXPECT_EQ(server.count("user/register"), 2);
    EXPECT_FALSE(server.query("SELECT * FROM events WHERE account = 2").empty());
}

}  // namespace
