/*
 * Runs the game against a local server whose answers the test can change, stop or count. The
 * fixture's helper launches the game once and answers the parameters of its level entry, and
 * calling it again relaunches the same device with its saved data. The tests therefore change the
 * server between launches and check which level, group or account the next launch ends up with.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "tests/support/Drive.h"
#include "tests/support/TestServer.h"
#include "tests/support/ZipBuilder.h"

using namespace engine;
using test::Drive;

namespace {

class Services : public testing::Test {
protected:
    /// Launches the game against the test's server, and answers the parameters with which it entered its level.
    Json enterLevel(const std::function<void(Drive&)>& then = nullptr) {
        // No device is named, so all launches of a test share the default one and what it has
        // stored.
        Drive game({.arguments = {"--server=" + server.getOrigin() + "/api/"}});
        game.until("Pin");
        game.run("wait 2");
        // Read before the callback plays on, so the entry answered is that of the launch and not
        // of a later level.
        const Json events = game.run("events")["events"];
        if (then) then(game);
        for (const Json& event : events) {
            if (event["name"] == "Game_enter") return event["params"];
        }
        // Without an entry the answer is null, which fails the comparisons of the callers.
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

    // With the server gone, the puzzle and the group can come from nowhere but the device.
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
    // The first launch solved level 1, so entering level 2 shows that the new account kept the
    // progress.
    EXPECT_EQ(enterLevel()["lv"], 2);
    // One registration from the first launch and one after the revocation. A third would mean that
    // the game registered again without need.
    EXPECT_EQ(server.count("user/register"), 2);
    EXPECT_FALSE(server.query("SELECT * FROM events WHERE account = 2").empty());
}

/// A build far ahead of the real one, with as many chunks, each passing its size and digest. The levels of the last
/// chunk ask for 2^31 - 1 balls.
Json hostileClassicBuild(test::TestServer& server) {
    constexpr int kChunks = 3;
    const auto level = [](int balls) {
        return Json{{"b", {{{"p", {100, 100}}, {"n", balls}, {"color", true}, {"min", 9}, {"max", 12}}}}};
    };
    Json chunks = Json::array();
    for (int chunk = 0; chunk < kChunks; ++chunk) {
        // Three levels to a chunk: chunk 0 holds 1, 2 and 3, and chunk 2 holds 7, 8 and 9.
        const std::vector<int> ids = {3 * chunk + 1, 3 * chunk + 2, 3 * chunk + 3};
        test::ZipEntries entries = {{"index", std::string(asText(toMsgPack({{"p", ids}})))}};
        // The earlier chunks are given one ball a level, so the trouble shows when the last chunk
        // is reached.
        const Json map = level(chunk + 1 == kChunks ? INT_MAX : 1);
        for (const int id : ids) entries.emplace_back("p" + std::to_string(id), asText(toMsgPack(map)));
        const std::string file = files::getWritablePath() + "chunk";
        test::writeZip(file, entries);
        const std::string bytes = files::readText(file);
        files::remove(file);

        const std::string path = "/hostile/" + std::to_string(chunk);
        server.answer(path, 200, bytes);
        // Size and digest are taken from the very bytes served, which leaves the content as the
        // sole ground for refusal.
        chunks.push_back({{"size", bytes.size()},
                          {"md5", toBase64(*md5Digest(asBytes(bytes)))},
                          {"url", server.getOrigin() + path}});
    }
    return {{"payload", {{"buildNum", 999}, {"cutSize", 50}, {"resources", chunks}}}};
}

TEST_F(Services, ALevelPackageOutOfBoundsIsRefusedAndTheRealOneIsStillTakenLater) {
    server.answer("online_release/default/multipart", 200, dumpJson(hostileClassicBuild(server)));
    EXPECT_EQ(enterLevel()["pid"], "10001");
    // All three chunks were fetched, so the package was refused for what it holds and not for a
    // failed download.
    EXPECT_EQ(server.count("/hostile/"), 3);
    EXPECT_EQ(enterLevel()["pid"], "10001") << "the launch after plays a level, not the waiting screen";

    // Gives the path back to the server's own answer, and the launch after it must take that
    // package despite the earlier refusal.
    server.answerNormally("online_release/default/multipart");
    enterLevel();
    const Json meta = tryParseMsgPack(files::read(Drive::dataFolder() + "classic/data.meta")).value_or(Json());
    // The build that the game ships, which every change of a level raises.
    const Json shipped = tryParseJson(files::readText(LEVEL_SOURCES "/packages.json")).value_or(Json());
    // Unreadable files become empty values, and the -1 keeps a missing shipped number from passing
    // as a real one.
    EXPECT_EQ(opt<int>(meta, "buildNum"), opt<int>(shipped.value("classic", Json()), "buildNum", -1));
}

}  // namespace
