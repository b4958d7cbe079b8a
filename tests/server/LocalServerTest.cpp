#include "engine/io/Files.h"
#include "tests/server/ServerFixture.h"
#include "tests/support/LogLines.h"

using namespace engine;
using LocalServerTest = ServerFixture;

TEST_F(LocalServerTest, TokensAndAddressSurviveARestart) {
    token = "stale";
    token = jsonOf(post("user/register", R"({"model": "x"})"))["token"];
    const std::string origin = server.getOrigin();
    server.stop();
    server.start();
    EXPECT_EQ(server.getOrigin(), origin);
    EXPECT_EQ(post("user/extInfo", R"({"language": "fr"})").status, 200);
}

TEST_F(LocalServerTest, StartsAfreshWhenItsDatabaseIsDamaged) {
    server.stop();
    files::write(files::getWritablePath() + "server/server.db", std::string(4096, 'x'));
    server.start();
    EXPECT_EQ(get("experiment?index=1").status, 403);
    EXPECT_FALSE(server.registerAccount().empty());
}

TEST_F(LocalServerTest, RefusesAPortThatIsTaken) {
    EXPECT_THROW(
        server::LocalServer({.dataFolder = files::getWritablePath() + "other", .port = server.get().getPort()}),
        std::runtime_error);
}

TEST_F(LocalServerTest, AnswersForbiddenOnlyToABadToken) {
    for (const char* body : {"{", "[]", R"({"score": "high", "type": "total"})"}) {
        EXPECT_EQ(post("user/quantile", body).status, 400) << body;
    }
    EXPECT_EQ(get("experiment?index=x").status, 400);
    EXPECT_EQ(get("generalPuzzle/..%2F..%2Fx/data").status, 400);
    EXPECT_EQ(get("nothing").status, 404);

    server.revokeTokens();
    EXPECT_EQ(get("experiment?index=1").status, 403);
    token.clear();
    EXPECT_EQ(get("experiment?index=1").status, 200);
    EXPECT_EQ(post("event", "{}").status, 401);
}

TEST_F(LocalServerTest, ServesBakedFilesAndNothingAboveThem) {
    EXPECT_THAT(get("/privacy.html").body, testing::HasSubstr("Privacy"));
    EXPECT_THAT(get("/useragreement.html").body, testing::HasSubstr("Terms"));
    ASSERT_TRUE(files::exists(files::getInstallPath() + "CMakeCache.txt"));
    for (const char* path : {"/%2E%2E/CMakeCache.txt", "/..%2FCMakeCache.txt", "/%2Fetc/passwd", "/"}) {
        EXPECT_EQ(get(path).status, 404) << path;
    }
}

TEST_F(LocalServerTest, StoresARepeatedBatchOnce) {
    const std::string batch = R"({"uuid": "u", "events": [{"eventType": "Game_enter"}, {"eventType": "Game_fail"}]})";
    EXPECT_EQ(post("event", batch).status, 200);
    EXPECT_EQ(post("event", batch).status, 200);
    EXPECT_EQ(server.query("SELECT * FROM events").size(), 2u);
}

TEST_F(LocalServerTest, PublishesEachPlayersLatestScoreInAscendingBuckets) {
    post("user/quantile", R"({"score": 5, "type": "total"})");
    post("user/quantile", R"({"score": 30, "type": "total"})");
    token = server.registerAccount();
    post("user/quantile", R"({"score": 10, "type": "total"})");
    EXPECT_EQ(get("user/quantile?type=total").body, R"({"result":{"buckets":[{"mean":10,"n":1},{"mean":30,"n":1}]}})");
}

TEST_F(LocalServerTest, AnswersOnlyRequestsForItsOwnAddress) {
    const std::string port = std::to_string(server.get().getPort());
    const std::string other = std::to_string(server.get().getPort() + 1);
    const auto scoreFor = [&](const std::string& host, const std::string& type) {
        return send(Method::kPost, "user/quantile", Json{{"score", 5}, {"type", type}}.dump(), {kJson, "Host:" + host})
            .status;
    };
    // What the game's client sends for the address that it is given, and for the name of this machine.
    for (const std::string& host : {"127.0.0.1:" + port, "localhost:" + port, "LocalHost:" + port}) {
        EXPECT_EQ(scoreFor(host, "total"), 200) << host;
    }
    EXPECT_THAT(send(Method::kGet, "/privacy.html", {}, {"Host:localhost:" + port}).body,
                testing::HasSubstr("Privacy"));

    // A page on a name that now leads here, and every near miss of the server's own.
    test::LogLines log;
    const std::string refused[] = {"evil.example:" + port, "127.0.0.1",         "localhost",
                                   "127.0.0.1:" + other,   "[::1]:" + port,     "127.0.0.1:" + port + "0",
                                   "127.0.0.2:" + port,    "localhost.:" + port};
    for (const std::string& host : refused) EXPECT_EQ(scoreFor(host, "refused"), 421) << host;
    EXPECT_EQ(send(Method::kGet, "/privacy.html", {}, {"Host:evil.example:" + port}).status, 421);
    EXPECT_TRUE(server.query("SELECT * FROM scores WHERE type = 'refused'").empty());
    EXPECT_EQ(std::ssize(log.lines), std::ssize(refused) + 1);
}
