/*
 * Checks the travel events that the server hands out and the postcards that players report back.
 * Events are fetched as a list, then one by one, and their archives are compared with the digests
 * beside them. Postcards go through `report`, which posts one group of kind "event", and `merge`,
 * which also returns what the server now holds for the player. The last test sets up each bound
 * with planted rows, so the order of its requests and deletions matters.
 */
#include "engine/io/Digest.h"
#include "server/routes/AccountBounds.h"
#include "tests/server/ServerFixture.h"

using engine::Json;
using namespace server::accounts;

namespace {

class TravelRoutes : public ServerFixture {
protected:
    /// Goes on as a new device of that player.
    void signIn(const std::string& name) {
        token = server.registerAccount();
        post("user/bindGoogle", Json{{"idToken", name}}.dump());
    }

    engine::HttpResponse report(const char* entries) {
        const Json group{{"t", "event"}, {"l", Json::parse(entries)}};
        return post("accountData/achievement", Json{{"achievements", Json::array({group})}}.dump());
    }
    // The answer lists all that the player has, not just what was sent, so `merge("[]")` serves as
    // a plain read.
    Json merge(const char* entries) { return jsonOf(report(entries))["payload"]["accountAchievements"]; }
};

TEST_F(TravelRoutes, EveryEventOfTheChainIsServedWithItsDigest) {
    const Json chain = jsonOf(get("puzzles/travelEvent?start=1&length=99"))["payload"]["puzzles"];
    // Keeps the loop below from passing on an empty list.
    ASSERT_GE(chain.size(), 8u);
    for (const Json& event : chain) {
        EXPECT_EQ(jsonOf(get("puzzles/getOne?id=" + event["id"].dump()))["result"], event);
        const std::string url = event["data"]["resource"];
        // The resource is a full URL. Cutting off the origin leaves a path with a leading slash,
        // to which `get` adds the origin again.
        const std::string zip = get(url.substr(server.getOrigin().size())).body;
        // The digest is Base64 of the raw MD5 bytes, not of their hex text.
        EXPECT_EQ(engine::toBase64(*engine::md5Digest(engine::asBytes(zip))), event["data"]["md5"]);
    }
    // Counting starts at 1: a start past the end gives an empty list, while 0 is a bad request.
    EXPECT_EQ(jsonOf(get("puzzles/travelEvent?start=99&length=1"))["payload"]["puzzles"], Json::array());
    EXPECT_EQ(get("puzzles/travelEvent?start=0&length=1").status, 400);
    EXPECT_EQ(get("puzzles/getOne?id=1").status, 404);
}

TEST_F(TravelRoutes, PostcardsAddUpForTheirPlayerAndTheFirstReportStands) {
    EXPECT_EQ(report("[]").status, 400) << "a guest";
    signIn("ada");
    merge(R"([{"id": 2, "date": "first"}])");
    // The id 0 spoils the whole report: the valid 3 beside it is missing from the merged list
    // below.
    EXPECT_EQ(report(R"([{"id": 3}, {"id": 0}])").status, 400);
    signIn("ada");
    // Sent from a second device. The date "first" survives the later report, and the entries come
    // back ordered by id.
    EXPECT_EQ(merge(R"([{"id": 2, "date": "second"}, {"id": 1}])"),
              Json::parse(R"([{"t": "event", "l": [{"id": 1}, {"id": 2, "date": "first"}]}])"));
    signIn("bob");
    EXPECT_EQ(merge("[]"), Json::array());
}

TEST_F(TravelRoutes, PostcardsAreBoundedInSizeForEachPlayerAndInAll) {
    signIn("ada");
    // An entry of the kind "event" that takes exactly `bytes` as stored.
    const auto entry = [](std::int64_t id, std::size_t bytes = 64) {
        const std::string shell = R"(event{"date":"","id":)" + std::to_string(id) + "}";
        return Json{{"id", id}, {"date", std::string(bytes - shell.size(), 'd')}};
    };
    const auto reportAll = [&](const std::vector<Json>& entries) {
        const Json group{{"t", "event"}, {"l", entries}};
        return post("accountData/achievement", Json{{"achievements", Json::array({group})}}.dump()).status;
    };
    EXPECT_EQ(reportAll({entry(1, kMaxAchievementBytes + 1)}), 413);
    EXPECT_EQ(reportAll({entry(1, kMaxAchievementBytes)}), 200);
    EXPECT_EQ(server.query("SELECT bytes FROM achievements")[0]["bytes"], kMaxAchievementBytes);

    // For each player, in count and in bytes: earlier postcards of this one leave room for one more.
    const std::string ada = server.query("SELECT identity FROM bindings")[0]["identity"].dump();
    // With the entry stored above, this makes one less than the player's bound. At 1 byte each,
    // the rows stay clear of the bound on bytes.
    fill("achievements", kAchievementsPerIdentity - 2, "identity, kind, id, entry, bytes", ada + ", 'old', i, '{}', 1");
    // Either one would fit, but a report is taken or refused as a whole.
    EXPECT_EQ(reportAll({entry(2), entry(3)}), 429);
    EXPECT_EQ(reportAll({entry(2)}), 200);
    EXPECT_EQ(reportAll({entry(2)}), 200) << "the same postcard again";
    EXPECT_EQ(reportAll({entry(3)}), 429);
    server.query("DELETE FROM achievements WHERE kind = 'old' AND id > 1");
    // Three rows are left: the planted one, the largest entry and one of 64 bytes. The planted one
    // is sized so that exactly 64 bytes remain, so 65 is refused and 64 fits. Too many entries
    // give 429, too many bytes 413.
    server.query("UPDATE achievements SET bytes = " +
                 std::to_string(kAchievementBytesPerIdentity - kMaxAchievementBytes - 64 - 64) + " WHERE kind = 'old'");
    EXPECT_EQ(reportAll({entry(3, 65)}), 413);
    EXPECT_EQ(reportAll({entry(3, 64)}), 200);

    // Of all players together: earlier ones of others leave room for one more, in count and then in bytes.
    server.query("DELETE FROM achievements");
    server.query("INSERT INTO identities (id, digest) VALUES (-1, 'earlier')");
    // One planted player holds all of these, beyond what a player may report, which works because
    // SQL goes past the routes' checks. Ada starts again from nothing, so her own bounds do not
    // interfere.
    fill("achievements", kAchievementsInAll - 1, "identity, kind, id, entry, bytes", "-1, 'old', i, '{}', 1");
    EXPECT_EQ(reportAll({entry(1), entry(2)}), 429);
    EXPECT_EQ(reportAll({entry(1)}), 200);
    EXPECT_EQ(reportAll({entry(2)}), 429);
    server.query("DELETE FROM achievements WHERE identity = -1 AND id > 1");
    // The planted row and ada's first entry of 64 bytes together leave 64 of the common total.
    server.query("UPDATE achievements SET bytes = " + std::to_string(kAchievementBytesInAll - 64 - 64) +
                 " WHERE identity = -1");
    EXPECT_EQ(reportAll({entry(2, 65)}), 413);
    EXPECT_EQ(reportAll({entry(2, 64)}), 200);
    // The planted row and ada's entries 1 and 2; the refused reports left nothing behind.
    EXPECT_EQ(countRows("achievements"), 3u);
}

}  // namespace
