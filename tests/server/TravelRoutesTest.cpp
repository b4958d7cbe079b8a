#include "engine/io/Digest.h"
#include "tests/server/ServerFixture.h"

using engine::Json;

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
    Json merge(const char* entries) { return jsonOf(report(entries))["payload"]["accountAchievements"]; }
};

TEST_F(TravelRoutes, EveryEventOfTheChainIsServedWithItsDigest) {
    const Json chain = jsonOf(get("puzzles/travelEvent?start=1&length=99"))["payload"]["puzzles"];
    ASSERT_GE(chain.size(), 8u);
    for (const Json& event : chain) {
        EXPECT_EQ(jsonOf(get("puzzles/getOne?id=" + event["id"].dump()))["result"], event);
        const std::string url = event["data"]["resource"];
        const std::string zip = get(url.substr(server.getOrigin().size())).body;
        EXPECT_EQ(engine::toBase64(*engine::md5Digest(engine::asBytes(zip))), event["data"]["md5"]);
    }
    EXPECT_EQ(jsonOf(get("puzzles/travelEvent?start=99&length=1"))["payload"]["puzzles"], Json::array());
    EXPECT_EQ(get("puzzles/travelEvent?start=0&length=1").status, 400);
    EXPECT_EQ(get("puzzles/getOne?id=1").status, 404);
}

TEST_F(TravelRoutes, PostcardsAddUpForTheirPlayerAndTheFirstReportStands) {
    EXPECT_EQ(report("[]").status, 400) << "a guest";
    signIn("ada");
    merge(R"([{"id": 2, "date": "first"}])");
    EXPECT_EQ(report(R"([{"id": 3}, {"id": 0}])").status, 400);
    signIn("ada");
    EXPECT_EQ(merge(R"([{"id": 2, "date": "second"}, {"id": 1}])"),
              Json::parse(R"([{"t": "event", "l": [{"id": 1}, {"id": 2, "date": "first"}]}])"));
    signIn("bob");
    EXPECT_EQ(merge("[]"), Json::array());
}

}  // namespace
