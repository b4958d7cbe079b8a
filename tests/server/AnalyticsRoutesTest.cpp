#include "server/routes/AccountBounds.h"
#include "tests/server/ServerFixture.h"

using engine::Json;
using namespace server::accounts;

namespace {

class AnalyticsRoutes : public ServerFixture {
protected:
    /// An event that takes exactly `bytes` as stored: its name, its parameters and its version.
    static Json event(std::size_t bytes) {
        const std::string shell = R"(Game_x{"p":""})";
        return {{"eventType", "Game_x"}, {"params", {{"p", std::string(bytes - shell.size(), 'p')}}}, {"cliVer", ""}};
    }

    int report(const std::string& uuid, const std::vector<Json>& events) {
        return post("event", Json{{"uuid", uuid}, {"events", events}}.dump()).status;
    }

    std::int64_t accountId() { return server.query("SELECT MAX(id) AS id FROM accounts")[0]["id"]; }

    /// The ids of an account's events, oldest first.
    std::vector<std::int64_t> eventsOf(std::int64_t account) {
        std::vector<std::int64_t> ids;
        for (const Json& row :
             server.query("SELECT id FROM events WHERE account = " + std::to_string(account) + " ORDER BY id")) {
            ids.push_back(row["id"]);
        }
        return ids;
    }

    /// Events made without a request: `count` of 1 byte, after one of `bytes`.
    void addEvents(std::int64_t account, std::int64_t count, std::int64_t bytes = 1) {
        server.query("INSERT INTO events (account, batch, name, params, client_version, created_at, bytes) VALUES (" +
                     std::to_string(account) + ", 'earlier', '', 'null', '', 0, " + std::to_string(bytes) + ")");
        fill("events", count, "account, batch, name, params, client_version, created_at, bytes",
             std::to_string(account) + ", 'earlier', '', 'null', '', 0, 1");
    }
};

TEST_F(AnalyticsRoutes, TakeNothingOfABatchTooLargeToBeTheGames) {
    EXPECT_EQ(report("a", {event(100), event(kMaxEventBytes + 1)}), 413);
    EXPECT_EQ(
        post("event", Json{{"uuid", "b"}, {"events", {event(100)}}}.dump() + std::string(kMaxBatchBytes, ' ')).status,
        413);
    EXPECT_EQ(countRows("events"), 0u);
    EXPECT_EQ(report("c", {event(100), event(kMaxEventBytes)}), 200);
    EXPECT_EQ(server.query("SELECT bytes FROM events ORDER BY id")[1]["bytes"], kMaxEventBytes);
}

TEST_F(AnalyticsRoutes, KeepTheNewestOfEachAccountInCountAndInBytes) {
    const std::int64_t me = accountId();
    addEvents(me, kEventsPerAccount - 2);
    EXPECT_EQ(report("a", {event(20)}), 200);
    EXPECT_EQ(std::ssize(eventsOf(me)), kEventsPerAccount);
    const std::int64_t oldest = eventsOf(me).front();
    EXPECT_EQ(report("b", {event(20), event(20)}), 200);
    EXPECT_EQ(std::ssize(eventsOf(me)), kEventsPerAccount);
    EXPECT_EQ(eventsOf(me).front(), oldest + 2);

    // In bytes: one large event and one small one, which leave room for 49 bytes more. Another account's count for
    // nothing here.
    server.query("DELETE FROM events");
    server.registerAccount();
    const std::int64_t other = accountId();
    addEvents(other, 1, kEventBytesPerAccount - 1);
    addEvents(me, 1, kEventBytesPerAccount - 50);
    const std::vector<std::int64_t> earlier = eventsOf(me);
    ASSERT_EQ(earlier.size(), 2u);
    EXPECT_EQ(report("c", {event(49)}), 200);
    EXPECT_EQ(eventsOf(me).size(), 3u);
    // Past it, the oldest goes, and only it.
    EXPECT_EQ(report("d", {event(20)}), 200);
    EXPECT_EQ(eventsOf(me).front(), earlier[1]);
    EXPECT_EQ(eventsOf(me).size(), 3u);
    EXPECT_EQ(eventsOf(other).size(), 2u);
}

TEST_F(AnalyticsRoutes, KeepTheNewestOfAllInCountAndInBytes) {
    // Events of many accounts before, each within its own bounds, which leave room for one more.
    const std::int64_t earlier = accountId();
    addEvents(earlier, kEventsInAll - 2);
    token = server.registerAccount();
    EXPECT_EQ(report("a", {event(20)}), 200);
    EXPECT_EQ(countRows("events"), static_cast<std::size_t>(kEventsInAll));
    EXPECT_EQ(report("b", {event(20)}), 200);
    EXPECT_EQ(countRows("events"), static_cast<std::size_t>(kEventsInAll));
    EXPECT_EQ(eventsOf(accountId()).size(), 2u);

    server.query("DELETE FROM events");
    addEvents(earlier, 1, kEventBytesInAll - 50);
    EXPECT_EQ(report("c", {event(49)}), 200);
    EXPECT_EQ(countRows("events"), 3u);
    EXPECT_EQ(report("d", {event(20)}), 200);
    EXPECT_EQ(eventsOf(earlier).size(), 1u);
    EXPECT_EQ(countRows("events"), 3u);
}

}  // namespace
