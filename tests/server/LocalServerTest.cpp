/*
 * Runs a real local server in a scratch folder and checks what it keeps on disk, which port and
 * Host it answers for, and where it stops storing. The fixture tests speak HTTP through `get`,
 * `post` and `send`, which add the current `token` to each request, so assigning `token` switches
 * the account and clearing it sends none. Rows are then read, or planted, straight through
 * `server.query`. The HeldPort tests do without the fixture and build servers on folders of their
 * own. Tests that open or overwrite the database file stop the server first and start it again
 * afterwards.
 */
#include <algorithm>

#include "engine/io/Files.h"
#include "server/Backend.h"
#include "server/Database.h"
#include "server/routes/AccountBounds.h"
#include "tests/server/ServerFixture.h"
#include "tests/support/LogLines.h"

using namespace engine;
using namespace server::accounts;
using LocalServerTest = ServerFixture;

TEST_F(LocalServerTest, TokensAndAddressSurviveARestart) {
    token = "stale";
    // Registering works although the request still carries the stale token; `jsonOf` fails the
    // test on anything but 200.
    token = jsonOf(post("user/register", R"({"model": "x"})"))["token"];
    // Read before the stop, since the port is part of the origin and has to come back the same.
    const std::string origin = server.getOrigin();
    server.stop();
    server.start();
    EXPECT_EQ(server.getOrigin(), origin);
    // The token was handed out before the restart, so a 200 shows that its account was read back
    // from disk.
    EXPECT_EQ(post("user/extInfo", R"({"language": "fr"})").status, 200);
}

TEST_F(LocalServerTest, StartsAfreshWhenItsDatabaseIsDamaged) {
    server.stop();
    // One 4096-byte block of 'x' replaces the file's whole content, so nothing of it can be read
    // as a database.
    files::write(files::getWritablePath() + "server/server.db", std::string(4096, 'x'));
    server.start();
    // The fixture's token belonged to the lost database, so the new one does not know it: 403, as
    // for any bad token. Registering has to work again all the same.
    EXPECT_EQ(get("experiment?index=1").status, 403);
    EXPECT_FALSE(server.registerAccount().empty());
}

TEST_F(LocalServerTest, RefusesAPortThatIsTaken) {
    // The folder differs from the fixture's, which leaves the port as the one thing the two
    // servers can clash over.
    EXPECT_THROW(
        server::LocalServer({.dataFolder = files::getWritablePath() + "other", .port = server.get().getPort()}),
        std::runtime_error);
}

TEST(HeldPort, KeepsTheLastRunsPortForAServerThatStartsLater) {
    const std::string folder = files::getWritablePath() + "held";
    std::optional<server::HeldPort> held = server::HeldPort::hold(folder);
    ASSERT_TRUE(held);
    const int port = held->getPort();
    EXPECT_THROW(server::LocalServer({.dataFolder = folder + "other", .port = port}), std::runtime_error)
        << "no other server can have it meanwhile";
    // The first hold is still alive here, so a second one for the same folder has to settle for a
    // different port.
    const std::optional<server::HeldPort> another = server::HeldPort::hold(folder);
    ASSERT_TRUE(another);
    EXPECT_NE(another->getPort(), port) << "a port that is held is taken";
    {
        // Moving the hold into the options hands the port over without a moment in which another
        // process could take it. The inner scope then ends the server, which frees the port for
        // the next hold; `another` lives on, but on its own port.
        const server::LocalServer later(
            {.dataFolder = folder, .held = std::make_shared<server::HeldPort>(std::move(*held))});
        EXPECT_EQ(later.getPort(), port);
    }
    const std::optional<server::HeldPort> next = server::HeldPort::hold(folder);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->getPort(), port) << "the next run holds the port that the server kept";
}

TEST(HeldPort, TakesAnotherWhereTheStoredPortIsNoPort) {
    // Each would be cast to a port below the range that the server chooses from: 19999 and 65535.
    for (const std::int64_t damaged : {std::int64_t(65536 + 19999), std::int64_t(-1)}) {
        // A folder for each value, so that the second round does not start from the first one's
        // database. The server in the block below exists to create that database with its
        // `listener` row, and is gone before the row is changed.
        const std::string folder = files::getWritablePath() + "damaged-port" + std::to_string(damaged);
        { const server::LocalServer first({.dataFolder = folder}); }
        // The temporary closes its connection at the end of the statement, before `hold` reads the
        // folder.
        server::Database(folder + "/" + server::LocalServer::kStateFolder + server::LocalServer::kDatabaseFile)
            .exec("UPDATE listener SET port = ?", {damaged});

        // Made anew in each round and before the hold, so that the count below covers one damaged
        // value, from the hold through the server's start.
        test::LogLines log;
        const std::optional<server::HeldPort> held = server::HeldPort::hold(folder);
        ASSERT_TRUE(held);
        EXPECT_GE(held->getPort(), 20000) << damaged;
        EXPECT_LE(held->getPort(), 32000) << damaged;
        // This server is given no hold, so it has to deal with the stored value itself, while
        // `held` still occupies the port that it chose.
        const server::LocalServer later({.dataFolder = folder});
        EXPECT_GE(later.getPort(), 20000) << damaged;
        EXPECT_LE(later.getPort(), 32000) << damaged;
        // Two complaints over the two starts, the hold's and the server's: the damaged value is
        // reported, not silently replaced.
        EXPECT_EQ(std::ranges::count_if(
                      log.lines, [](const std::string& line) { return line.find("is no port") != std::string::npos; }),
                  2)
            << damaged;
    }
}

TEST_F(LocalServerTest, AnswersForbiddenOnlyToABadToken) {
    // Broken JSON, JSON that is no object, and an object whose score is text: the token is good in
    // all three, so the answer is 400 and not 403.
    for (const char* body : {"{", "[]", R"({"score": "high", "type": "total"})"}) {
        EXPECT_EQ(post("user/quantile", body).status, 400) << body;
    }
    EXPECT_EQ(get("experiment?index=x").status, 400);
    // The encoded slashes keep `..%2F..%2Fx` one path segment, which has to be refused as a
    // puzzle's name.
    EXPECT_EQ(get("generalPuzzle/..%2F..%2Fx/data").status, 400);
    EXPECT_EQ(get("nothing").status, 404);

    // From here the token is one that the server does not know, which gives 403. With no token at
    // all, `experiment` answers anyone, while `event` needs an account and says 401.
    server.revokeTokens();
    EXPECT_EQ(get("experiment?index=1").status, 403);
    token.clear();
    EXPECT_EQ(get("experiment?index=1").status, 200);
    EXPECT_EQ(post("event", "{}").status, 401);
}

TEST_F(LocalServerTest, ServesBakedFilesAndNothingAboveThem) {
    EXPECT_THAT(get("/privacy.html").body, testing::HasSubstr("Privacy"));
    EXPECT_THAT(get("/useragreement.html").body, testing::HasSubstr("Terms"));
    // Without this file one level above what is served, the 404s below would prove nothing.
    ASSERT_TRUE(files::exists(files::getInstallPath() + "CMakeCache.txt"));
    // Dots and slashes are percent-encoded so that they reach the server as sent and are decoded
    // there. `/%2Fetc/passwd` decodes to an absolute path, and `/` names no file.
    for (const char* path : {"/%2E%2E/CMakeCache.txt", "/..%2FCMakeCache.txt", "/%2Fetc/passwd", "/"}) {
        EXPECT_EQ(get(path).status, 404) << path;
    }
}

TEST_F(LocalServerTest, StoresARepeatedBatchOnce) {
    const std::string batch = R"({"uuid": "u", "events": [{"eventType": "Game_enter"}, {"eventType": "Game_fail"}]})";
    EXPECT_EQ(post("event", batch).status, 200);
    // The repeat is answered with 200 like the first, so a sender that missed the first answer can
    // stop, yet two rows remain and not four.
    EXPECT_EQ(post("event", batch).status, 200);
    EXPECT_EQ(server.query("SELECT * FROM events").size(), 2u);
}

TEST_F(LocalServerTest, PublishesEachPlayersLatestScoreInAscendingBuckets) {
    post("user/quantile", R"({"score": 5, "type": "total"})");
    post("user/quantile", R"({"score": 30, "type": "total"})");
    token = server.registerAccount();
    post("user/quantile", R"({"score": 10, "type": "total"})");
    // The first account's 5 gave way to its 30, so two accounts make two buckets of one score
    // each. The 10 was sent last but comes first, because buckets are ordered by mean.
    EXPECT_EQ(get("user/quantile?type=total").body, R"({"result":{"buckets":[{"mean":10,"n":1},{"mean":30,"n":1}]}})");
}

TEST_F(LocalServerTest, AnswersOnlyRequestsForItsOwnAddress) {
    const std::string port = std::to_string(server.get().getPort());
    const std::string other = std::to_string(server.get().getPort() + 1);
    // The request goes to the server's real address each time; the Host header alone varies.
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
    // In turn: a foreign name, both own names without the port, the next port, the IPv6 loopback,
    // the port with a digit appended, another loopback address, and the name with a trailing dot.
    const std::string refused[] = {"evil.example:" + port, "127.0.0.1",         "localhost",
                                   "127.0.0.1:" + other,   "[::1]:" + port,     "127.0.0.1:" + port + "0",
                                   "127.0.0.2:" + port,    "localhost.:" + port};
    for (const std::string& host : refused) EXPECT_EQ(scoreFor(host, "refused"), 421) << host;
    EXPECT_EQ(send(Method::kGet, "/privacy.html", {}, {"Host:evil.example:" + port}).status, 421);
    // These requests used a type of their own, so an empty result shows that none got as far as
    // storing a score.
    EXPECT_TRUE(server.query("SELECT * FROM scores WHERE type = 'refused'").empty());
    // One log line for each refusal: eight hosts in the loop and the page request after it make
    // nine.
    EXPECT_EQ(std::ssize(log.lines), std::ssize(refused) + 1);
}

TEST_F(LocalServerTest, ScoresAreBoundedInTheirTypesPerAccountAndInAll) {
    const auto score = [&](const std::string& type) {
        return post("user/quantile", Json{{"score", 5}, {"type", type}}.dump()).status;
    };
    EXPECT_EQ(score(std::string(kMaxScoreTypeBytes + 1, 't')), 413);
    EXPECT_EQ(score(std::string(kMaxScoreTypeBytes, 't')), 200);
    // Starts at 1 because the longest permitted name above already took the first place, so the
    // loop ends exactly at the account's bound.
    for (int type = 1; type < kScoreTypesPerAccount; ++type) ASSERT_EQ(score("type " + std::to_string(type)), 200);
    EXPECT_EQ(score("one too many"), 429);
    EXPECT_EQ(score("type 1"), 200) << "a new score of a type that the account has";
    EXPECT_EQ(countRows("scores"), static_cast<std::size_t>(kScoreTypesPerAccount));

    // Of all accounts together: room for one more, which the next account takes.
    const std::string earlier = server.registerAccount();
    fill("scores", kScoresInAll - kScoreTypesPerAccount - 1, "account, type, score",
         "(SELECT MAX(id) FROM accounts), 'earlier ' || i, 1");
    token = server.registerAccount();
    EXPECT_EQ(score("total"), 200);
    // This account has no scores yet, so its 429 can come from the common bound alone.
    token = server.registerAccount();
    EXPECT_EQ(score("total"), 429);
    EXPECT_EQ(countRows("scores"), static_cast<std::size_t>(kScoresInAll));
}

TEST_F(LocalServerTest, NothingIsStoredPastTheDatabasesTotal) {
    // A save belongs to a player, so the account has to be bound before it can store one.
    jsonOf(post("user/bindGoogle", R"({"idToken": "ada"})"));
    // The bound of a nearly full file: room for a few pages more.
    constexpr std::int64_t kPageBytes = 4096;
    constexpr std::int64_t kPagesLeft = 8;
    // Counted after the sign-in, so that the rows it made do not eat into the eight pages left.
    const std::int64_t pages = server.query("PRAGMA page_count")[0]["page_count"];
    server.get().withBackend(
        [&](server::Backend& backend) { backend.db.limitSize((pages + kPagesLeft) * kPageBytes); });

    const auto save = [&](std::size_t bytes) {
        return post("accountData/v2", Json{{"pad", std::string(bytes, 'x')}}.dump()).status;
    };
    const auto storedPad = [&] { return opt(jsonOf(get("accountData/v2"))["payload"], "pad", "").size(); };
    test::LogLines log;
    // 2 * 8 * 4096 = 65,536 bytes of padding against 32,768 bytes of room.
    EXPECT_EQ(save(2 * kPagesLeft * kPageBytes), 413);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(storedPad(), 0u);
    EXPECT_EQ(save(kPageBytes), 200);
    EXPECT_EQ(storedPad(), static_cast<std::size_t>(kPageBytes));
    EXPECT_LE(server.query("PRAGMA page_count")[0]["page_count"], pages + kPagesLeft);
    // A failed replacement has to leave the earlier save whole, not deleted or cut short.
    EXPECT_EQ(save(2 * kPagesLeft * kPageBytes), 413);
    EXPECT_EQ(storedPad(), static_cast<std::size_t>(kPageBytes));
}

TEST_F(LocalServerTest, AFileOfBeforeWeighsWhatItHeld) {
    server.stop();
    {
        server::Database db(files::getWritablePath() + "server/server.db");
        // Rebuilds six tables without the `bytes` and `creator` columns that the queries below
        // read, and puts one row in most of them. The start that follows has to add the columns
        // and work out the sizes. `MAX(id)` is the fixture's account, and the block closes the
        // file before the server opens it.
        db.execScript(R"(
            DROP TABLE saves; DROP TABLE achievements; DROP TABLE bindings; DROP TABLE identities; DROP TABLE events;
            DROP TABLE user_details;
            CREATE TABLE identities (id INTEGER PRIMARY KEY AUTOINCREMENT, digest TEXT NOT NULL UNIQUE);
            CREATE TABLE bindings (account INTEGER PRIMARY KEY, identity INTEGER NOT NULL);
            CREATE TABLE saves (identity INTEGER PRIMARY KEY, snapshot TEXT NOT NULL);
            CREATE TABLE achievements (identity INTEGER NOT NULL, kind TEXT NOT NULL, id INTEGER NOT NULL,
                                       entry TEXT NOT NULL, PRIMARY KEY (identity, kind, id));
            CREATE TABLE events (id INTEGER PRIMARY KEY, account INTEGER NOT NULL, batch TEXT NOT NULL,
                                 name TEXT NOT NULL, params TEXT NOT NULL, client_version TEXT NOT NULL,
                                 created_at INTEGER NOT NULL);
            CREATE TABLE user_details (account INTEGER NOT NULL, kind TEXT NOT NULL, details TEXT NOT NULL,
                                       PRIMARY KEY (account, kind));
            INSERT INTO identities VALUES (1, 'old');
            INSERT INTO saves VALUES (1, '{"a":1}');
            INSERT INTO achievements VALUES (1, 'event', 1, '{"id":1}');
            INSERT INTO events SELECT 1, MAX(id), 'b', 'Game', '{}', '1.0', 0 FROM accounts;
            INSERT INTO user_details SELECT MAX(id), 'extInfo', '{"x":1}' FROM accounts)");
    }
    server.start();
    EXPECT_EQ(server.query("SELECT creator FROM identities")[0]["creator"], nullptr) << "made by no account";
    // The length of the snapshot `{"a":1}`.
    EXPECT_EQ(server.query("SELECT bytes FROM saves")[0]["bytes"], 7);
    // The kind counts too: 5 for `event` and 8 for `{"id":1}`.
    EXPECT_EQ(server.query("SELECT bytes FROM achievements")[0]["bytes"], 13);
    // Name, params and version: 4 for `Game`, 2 for `{}` and 3 for `1.0`. The batch is left out.
    EXPECT_EQ(server.query("SELECT bytes FROM events")[0]["bytes"], 9);
    EXPECT_EQ(server.query("SELECT bytes FROM user_details")[0]["bytes"], 7);
    // The converted table has to take new rows beside the old one.
    EXPECT_EQ(post("event", R"({"uuid": "new", "events": [{"eventType": "Game_enter"}]})").status, 200);
    EXPECT_EQ(countRows("events"), 2u);
}
