#include "tests/server/ServerFixture.h"

using engine::Json;

namespace {

class PlayerRoutes : public ServerFixture {
protected:
    /// Goes on as a new device that has signed in with those credentials.
    void signIn(const std::string& service, const Json& credentials) {
        token = server.registerAccount();
        EXPECT_EQ(post("user/bind" + service, credentials.dump()).status, 200);
    }
    Json payload() { return jsonOf(get("accountData/v2"))["payload"]; }
    Json offer(const std::string& code) { return jsonOf(get("bonus/consume/" + code)); }
};

const Json kAda{{"uid", "ada"}, {"accessToken", "secret"}};

TEST_F(PlayerRoutes, ASaveFollowsItsPlayerAndNobodyElse) {
    signIn("Facebook", kAda);
    EXPECT_EQ(payload(), Json::object());
    send(Method::kPost, "accountData/v2", R"({"classicIdx":11,"client_version":"9"})",
         {"X-CLIENT:android/1.3.0/130", kJson});

    signIn("Facebook", kAda);
    EXPECT_EQ(payload(), (Json{{"classicIdx", 11}, {"client_version", "1.3.0"}}));

    signIn("Facebook", {{"uid", "ada"}, {"accessToken", "a guess"}});
    EXPECT_EQ(payload(), Json::object());
    signIn("Apple", {{"uid", "ada"}, {"identityToken", "secret"}});
    EXPECT_EQ(payload(), Json::object());
    signIn("Google", {{"idToken", "secret"}});
    EXPECT_EQ(payload(), Json::object());
}

TEST_F(PlayerRoutes, RefusesWhatItCannotStoreWithoutSigningAnyoneOut) {
    EXPECT_EQ(post("accountData/v2", R"({"coins":1})").status, 400) << "a guest";
    EXPECT_EQ(post("user/bindFacebook", R"({"uid":"ada"})").status, 400);

    signIn("Facebook", kAda);
    post("accountData/v2", R"({"coins":7})");
    EXPECT_EQ(post("accountData/v2", "").status, 400);
    EXPECT_EQ(payload()["coins"], 7);

    token.clear();
    EXPECT_EQ(post("user/bindFacebook", kAda.dump()).status, 401);
}

TEST_F(PlayerRoutes, ACodePaysEachPlayerOnceUntilItExpires) {
    const Json expired{{"status", 1}};
    server.writeOverride("codes.json", {{"a/b", {{"type", "PUZZLEINDEX"}, {"count", 9}}},
                                        {"OLD", {{"type", "COIN"}, {"count", 5}, {"expires", 1}}}});
    EXPECT_EQ(offer("a%2Fb"), (Json{{"status", 0}, {"content", {{"type", "PUZZLEINDEX"}, {"count", 9}}}}));
    EXPECT_EQ(offer("OLD"), expired);
    EXPECT_EQ(offer("NONE"), expired);

    signIn("Facebook", kAda);
    EXPECT_EQ(offer("WELCOME")["content"]["count"], 250);
    EXPECT_EQ(jsonOf(post("bonus/consume/WELCOME", ""))["status"], 0);
    EXPECT_EQ(offer("WELCOME"), expired);

    signIn("Facebook", kAda);
    EXPECT_EQ(offer("WELCOME"), expired) << "the same player on another device";
    token = server.registerAccount();
    EXPECT_EQ(offer("WELCOME")["status"], 0);
}

}  // namespace
