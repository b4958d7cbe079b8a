/*
 * Follows analytics events from the Stats front end to the Java sinks and to the local server, and
 * checks the reporter that batches them for the server. The reporter keeps new events in stats.dat
 * and a batch that is being sent in statsRep.dat; tests read both files to see what would survive
 * a restart. Work runs in the background, so settle comes before looking at the server. Clearing
 * the account token or stopping the server holds events back, and the virtual clock makes them
 * old.
 */
#include "Velko/Classes/analytics/EventKeys.h"
#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/analytics/VOStats.h"
#include "Velko/Classes/analytics/VOStatsImpl.h"
#include "engine/io/Digest.h"
#include "tests/framework/ServicesFixture.h"

using namespace engine;
using orrin::VOStatsImpl;
using testing::ElementsAre;

namespace {

class StatsTest : public ServicesFixture {
protected:
    static void add(VOStatsImpl& reporter, const std::string& name, int times = 1) {
        for (int time = 0; time < times; ++time) reporter.addEvent({{"eventType", name}});
        // Waits for background work, so this must not be used while the server is holding a
        // request.
        settle();
    }

    // A missing or unreadable file gives a null Json.
    static Json file(const char* name) { return tryParseMsgPack(files::read(stored(name))).value_or(Json()); }

    std::vector<std::string> namesAtServer() {
        std::vector<std::string> names;
        for (const Json& row : server.query("SELECT name FROM events ORDER BY id")) names.push_back(row["name"]);
        return names;
    }

    std::string lastText(const char* method, int argument) {
        return std::get<std::string>(java.calls(method).back().arguments[argument]);
    }
};

TEST_F(StatsTest, CommonParametersGoWithEveryEventAndWin) {
    Stats::addCommonParameters({{"exp_id", 3}});
    Stats::onEvent("Game_enter");
    Stats::onEvent("Game_enter", {{"exp_id", 1}, {"lv", 2}});
    Stats::clearCommonParameter("exp_id");
    Stats::onEvent("Game_enter");
    settle();

    // The common value 3 replaces the event's own 1, while lv is kept. After clearing, no
    // parameters are left.
    EXPECT_THAT(java.events("Game_enter"), ElementsAre(Json{{"exp_id", 3}}, Json{{"exp_id", 3}, {"lv", 2}}, Json()));
    EXPECT_EQ(java.count("onThinkingEvent"), 3);
    EXPECT_EQ(server.query("SELECT params FROM events")[0]["params"], R"({"exp_id":3})");
    EXPECT_EQ(lastText("onAdjustEvent", 0), getAdjustKey("Game_enter"));
    EXPECT_EQ(lastText("onAdjustEvent", 1), "");
}

TEST_F(StatsTest, EachSinkTakesOnlyItsOwnEvents) {
    // Without an account nothing is sent, so the accepted events stay in the file that is read
    // below.
    game->token.clear();
    for (const char* name :
         {"Level_clear_31", "Level_clear_40", "Rate_show", "game_enter", "NotificationX", "Tutorial", "Gam"}) {
        Stats::onEvent(name);
    }
    orrin::VOStats::onEvent("Game_malformed", std::string("{"));
    settle();

    // Level_clear_31 has no key and Rate_show is the last one sent, so the other call can only be
    // for Level_clear_40.
    EXPECT_EQ(java.count("onAdjustEvent"), 2);
    // The first event that is not filed came before any digest; the tokens are the names' digests all the same.
    EXPECT_EQ(lastText("onAdjustEvent", 0), md5Hex("Rate_show").substr(0, 6));
    EXPECT_EQ(getAdjustKey("Level_clear_31"), nullptr);
    std::vector<std::string> kept;
    // The loop's initializer keeps the parsed document alive; ranging over a temporary's element
    // would leave a dangling reference.
    for (const Json cache = file("stats.dat"); const Json& event : cache["events"]) kept.push_back(event["eventType"]);
    EXPECT_THAT(kept, ElementsAre("Level_clear_31", "Level_clear_40", "NotificationX", "Tutorial"));
}

TEST_F(StatsTest, OnlyOneSinkGetsRoundedProperties) {
    Stats::setUserPropertyPrecision("lv", {{0, 7}});
    // Replaces the rule above; with steps of 7, 99 would have become 98. Each pair is a lower
    // bound and a step, and values are rounded down: 1234 falls under 600 and becomes 24 * 50 =
    // 1200, while 5600 already uses 300 and becomes 18 * 300 = 5400. Negative values lie below the
    // first bound and stay as they are.
    Stats::setUserPropertyPrecision("lv", {{0, 1}, {100, 5}, {600, 50}, {5600, 300}});
    const std::tuple<const char*, int, const char*> cases[] = {
        {"lv", 99, "99"},     {"lv", 123, "120"}, {"lv", 1234, "1200"},
        {"lv", 5600, "5400"}, {"lv", -7, "-7"},   {"other", 12345, "12345"},
    };
    for (const auto& [name, value, rounded] : cases) {
        Stats::setUserProperty(name, value);
        EXPECT_EQ(lastText("setFirebaseUserProperty", 1), rounded);
        EXPECT_EQ(std::get<int>(java.calls("setThinkingUserProperty").back().arguments[1]), value);
    }
}

TEST_F(StatsTest, ABatchGoesOutWhenItIsFullOldOrUrgent) {
    VOStatsImpl reporter;
    reporter.setRealTimeEvents({"Game_buy"});
    add(reporter, "Game_first");
    // The first event goes out at once; after it, four wait and the fifth sends them together.
    EXPECT_EQ(server.count("event"), 1);

    add(reporter, "Game_a", 4);
    EXPECT_EQ(server.count("event"), 1);
    add(reporter, "Game_fifth");
    EXPECT_EQ(server.count("event"), 2);

    clock::advance(301.7);
    reporter.onAppEnterBackground();
    settle();
    // Going to the background only stores the end_session event, with its duration cut to whole
    // seconds. It is sent on the return, when the last batch is over 300 seconds old.
    EXPECT_EQ(server.count("event"), 2);
    EXPECT_EQ(file("stats.dat")["events"][0]["params"]["duration"], 301);
    reporter.onAppEnterForeground();
    settle();
    EXPECT_EQ(namesAtServer().back(), "end_session");

    clock::advance(4.9);
    reporter.onAppEnterBackground();
    add(reporter, "Game_buy");
    EXPECT_EQ(namesAtServer().back(), "Game_buy");
    // Six events, one end_session and Game_buy. The session of 4.9 seconds was too short to add
    // another end_session.
    EXPECT_EQ(namesAtServer().size(), 8u);
}

TEST_F(StatsTest, EventsQueuedWithTheServerDownArriveOnceAfterARestartWithTheirOldIds) {
    server.stop();
    {
        VOStatsImpl reporter;
        // This one is put into a batch at once and stays there unsent; the next event waits in the
        // cache. The end of the scope stands for the app closing.
        add(reporter, "Game_pending");
        add(reporter, "Game_cached");
    }
    const Json batch = file("statsRep.dat");
    const Json cache = file("stats.dat");
    EXPECT_FALSE(batch.contains("clientTimestamp"));

    server.start();
    clock::advance(1000);
    VOStatsImpl reporter;
    settle();
    add(reporter, "Game_new", 4);

    const Json rows = server.query("SELECT batch, name, created_at FROM events ORDER BY id");
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], Json({{"batch", batch["uuid"]}, {"name", "Game_pending"}, {"created_at", kNow}}));
    EXPECT_EQ(rows[1], Json({{"batch", cache["uuid"]}, {"name", "Game_cached"}, {"created_at", kNow}}));
    // One request carries the pending batch and one the cached event with the four new ones. Both
    // keep the ids and creation times from before the restart.
    EXPECT_EQ(server.count("event"), 2);
    EXPECT_FALSE(files::exists(stored("statsRep.dat")));
}

TEST_F(StatsTest, ABatchInFlightIsNotSentAgainAndItsAnswerClearsNoOther) {
    server.hold("event");
    VOStatsImpl reporter;
    // Calls the reporter directly, because add would settle while the answer is still held back.
    reporter.addEvent({{"eventType", "Game_first"}});
    server.waitFor("event");
    for (int time = 0; time < 6; ++time) reporter.addEvent({{"eventType", "Game_later"}});
    // Six events would normally be enough for a batch, but while one is in flight they have to
    // wait in the file.
    test::pumpUntil([] { return optArray(file("stats.dat"), "events").size() == 6; });
    server.release("event");
    settle();

    EXPECT_EQ(server.count("event"), 1);
    // The answer to the first batch left the six waiting events alone, so they arrive together
    // with this one: 1 + 6 + 1 = 8.
    add(reporter, "Game_last");
    EXPECT_EQ(namesAtServer().size(), 8u);
}

TEST_F(StatsTest, DamagedFilesAreDroppedAndTheCacheIsBounded) {
    // MessagePack never uses the byte 0xc1, so this file cannot be parsed. The next one parses,
    // but its events are not an array.
    files::write(stored("statsRep.dat"), "\xc1");
    files::write(stored("stats.dat"), toMsgPack({{"uuid", "u"}, {"events", "none"}}));
    const std::string token = std::exchange(game->token, "");
    VOStatsImpl reporter;
    add(reporter, "Game_a", 102);
    EXPECT_FALSE(files::exists(stored("statsRep.dat")));
    // The cache stops at 101 events, so the last of the 102 is not kept.
    EXPECT_EQ(file("stats.dat")["events"].size(), 101u);

    game->token = token;
    add(reporter, "Game_dropped");
    // The new event finds the cache full and is lost, but it still sets off the sending of the 101
    // stored ones.
    EXPECT_EQ(namesAtServer().size(), 101u);
}

}  // namespace
