/*
 * Checks that saves, bonus codes and sign-ins belong to a player, not to the device that happens
 * to be in use. `signIn` registers a fresh account and binds it to credentials, so signing in
 * twice with the same ones plays the same person on two devices. `payload` and `offer` then read
 * as whoever `token` names. The tests on bounds plant rows through SQL to come within one step of
 * a limit, and cross it with real requests.
 */
#include "engine/io/Digest.h"
#include "server/Backend.h"
#include "server/routes/AccountBounds.h"
#include "tests/server/ServerFixture.h"

using engine::Json;
using namespace server::accounts;

namespace {

class PlayerRoutes : public ServerFixture {
protected:
    /// Goes on as a new device that has signed in with those credentials.
    void signIn(const std::string& service, const Json& credentials) {
        // A new account each time, so whatever `payload` shows afterwards came by way of the
        // player and not of the account.
        token = server.registerAccount();
        EXPECT_EQ(post("user/bind" + service, credentials.dump()).status, 200);
    }
    Json payload() { return jsonOf(get("accountData/v2"))["payload"]; }
    // The code goes into the path as it stands, so a caller has to percent-encode it.
    Json offer(const std::string& code) { return jsonOf(get("bonus/consume/" + code)); }
};

const Json kAda{{"uid", "ada"}, {"accessToken", "secret"}};

TEST_F(PlayerRoutes, ASaveFollowsItsPlayerAndNobodyElse) {
    signIn("Facebook", kAda);
    EXPECT_EQ(payload(), Json::object());
    // The body claims version 9, but the stored `client_version` is the 1.3.0 of the X-CLIENT
    // header.
    send(Method::kPost, "accountData/v2", R"({"classicIdx":11,"client_version":"9"})",
         {"X-CLIENT:android/1.3.0/130", kJson});

    signIn("Facebook", kAda);
    EXPECT_EQ(payload(), (Json{{"classicIdx", 11}, {"client_version", "1.3.0"}}));

    // Each sign-in from here changes one part of the identity: the secret, then the service, then
    // the form of the credentials. Each gives a different player with an empty save.
    signIn("Facebook", {{"uid", "ada"}, {"accessToken", "a guess"}});
    EXPECT_EQ(payload(), Json::object());
    signIn("Apple", {{"uid", "ada"}, {"identityToken", "secret"}});
    EXPECT_EQ(payload(), Json::object());
    signIn("Google", {{"idToken", "secret"}});
    EXPECT_EQ(payload(), Json::object());
}

TEST_F(PlayerRoutes, ASaveBoundByANameAloneStaysWithItsAccountAndIsBoundNoMore) {
    const std::string name = engine::md5Hex("Player");
    const Json byName{{"uid", name}, {"accessToken", "local-" + name}};
    const std::string bound = server.registerAccount();
    // Bound through the backend because the route refuses such credentials, as the loop below
    // shows. The identity is the service's name with the JSON text of the array, uid first.
    server.get().withBackend([&](server::Backend& backend) {
        const std::int64_t id = backend.accounts.findByToken(bound).value();
        backend.identities.bind(id, "Facebook", Json::array({name, "local-" + name}).dump());
    });
    token = bound;
    send(Method::kPost, "accountData/v2", R"({"classicIdx":40})", {kJson, "X-CLIENT:android/1.3.0/130"});

    // The same derived secret by way of Facebook and of Google. Both are refused with 400, and the
    // new account stays without a save.
    for (const Json& credentials : {byName, Json{{"idToken", "local-" + name}}}) {
        token = server.registerAccount();
        EXPECT_EQ(
            post(credentials.contains("idToken") ? "user/bindGoogle" : "user/bindFacebook", credentials.dump()).status,
            400);
        EXPECT_EQ(payload(), Json::object());
    }
    // A secret that merely begins like the derived one is accepted, but makes another player, who
    // does not see the 40.
    signIn("Facebook", {{"uid", name}, {"accessToken", "local-" + name + "-proof"}});
    EXPECT_EQ(payload(), Json::object());
    token = bound;
    EXPECT_EQ(payload()["classicIdx"], 40);
}

TEST_F(PlayerRoutes, RefusesWhatItCannotStoreWithoutSigningAnyoneOut) {
    // An account bound to no player has nowhere to keep a save. That is a 400, since 403 is the
    // answer to a bad token.
    EXPECT_EQ(post("accountData/v2", R"({"coins":1})").status, 400) << "a guest";
    EXPECT_EQ(post("user/bindFacebook", R"({"uid":"ada"})").status, 400);

    signIn("Facebook", kAda);
    post("accountData/v2", R"({"coins":7})");
    // An empty body must not pass for an empty save, which would wipe the 7 coins.
    EXPECT_EQ(post("accountData/v2", "").status, 400);
    EXPECT_EQ(payload()["coins"], 7);

    token.clear();
    EXPECT_EQ(post("user/bindFacebook", kAda.dump()).status, 401);
}

TEST_F(PlayerRoutes, AnAccountSignsInAsABoundedNumberOfPlayers) {
    const auto bind = [&](const std::string& name) {
        return post("user/bindGoogle", Json{{"idToken", name}}.dump()).status;
    };
    // One account binds again and again; each new `idToken` makes an identity that counts against
    // this account.
    for (int player = 0; player < kIdentitiesPerAccount; ++player)
        ASSERT_EQ(bind("player " + std::to_string(player)), 200);
    EXPECT_EQ(bind("one too many"), 429);
    EXPECT_EQ(bind("player 0"), 200) << "a player that is known already";
    EXPECT_EQ(countRows("identities"), static_cast<std::size_t>(kIdentitiesPerAccount));
    // Another device binds to a known player freely, and has players of its own to make.
    token = server.registerAccount();
    // The player exists already, so this binding makes no identity and leaves the device's own
    // allowance untouched.
    EXPECT_EQ(bind("player 1"), 200);
    EXPECT_EQ(bind("another"), 200);

    // Of all accounts together: room for one more.
    fill("identities", kIdentitiesInAll - static_cast<std::int64_t>(countRows("identities")) - 1, "digest",
         "'earlier ' || i");
    token = server.registerAccount();
    EXPECT_EQ(bind("the last"), 200);
    // This account has made no player yet, so the refusal comes from the common bound; binding to
    // a known player still works.
    token = server.registerAccount();
    EXPECT_EQ(bind("past the last"), 429);
    EXPECT_EQ(bind("the last"), 200);
    EXPECT_EQ(countRows("identities"), static_cast<std::size_t>(kIdentitiesInAll));
}

TEST_F(PlayerRoutes, CloudSavesAreBoundedInSizeAndInAll) {
    signIn("Google", {{"idToken", "ada"}});
    // A body whose save, as stored, takes exactly `bytes`.
    const std::string shell = R"({"client_version":"","pad":""})";
    const auto save = [&](std::int64_t bytes) {
        return post("accountData/v2", Json{{"pad", std::string(bytes - std::ssize(shell), 'x')}}.dump()).status;
    };
    const auto stored = [&] { return server.query("SELECT bytes FROM saves")[0]["bytes"].get<std::int64_t>(); };
    EXPECT_EQ(save(kMaxSaveBytes + 1), 413);
    EXPECT_TRUE(server.query("SELECT * FROM saves").empty());
    EXPECT_EQ(save(kMaxSaveBytes), 200);
    EXPECT_EQ(stored(), static_cast<std::int64_t>(kMaxSaveBytes));
    // The save itself would be tiny; the blanks after it push the body past the bound, so the body
    // as sent is measured too.
    EXPECT_EQ(post("accountData/v2", R"({"pad": ""})" + std::string(kMaxSaveBytes, ' ')).status, 413);

    // The saves of other players, which leave room for this one's at 1,000 bytes: the save that it replaces counts
    // for nothing.
    server.query("INSERT INTO identities (id, digest) VALUES (-1, 'earlier')");
    // The `bytes` column carries the weight, not the two-character snapshot, so no large text has
    // to be written.
    server.query("INSERT INTO saves (identity, snapshot, bytes) VALUES (-1, '{}', " +
                 std::to_string(kSaveBytesInAll - 1000) + ")");
    EXPECT_EQ(save(999), 200);
    // Would not fit if the 999 bytes that it replaces were still counted.
    EXPECT_EQ(save(1000), 200);
    EXPECT_EQ(save(1001), 413);
    EXPECT_EQ(stored(), 1000);
    EXPECT_EQ(payload()["pad"].get<std::string>().size(), 1000 - shell.size());
}

TEST_F(PlayerRoutes, ACodePaysEachPlayerOnceUntilItExpires) {
    const Json expired{{"status", 1}};
    server.writeOverride("codes.json", {{"a/b", {{"type", "PUZZLEINDEX"}, {"count", 9}}},
                                        {"OLD", {{"type", "COIN"}, {"count", 5}, {"expires", 1}}}});
    // The encoded slash has to stay part of the code and not split the path. The account is a
    // guest here, so an offer needs no sign-in.
    EXPECT_EQ(offer("a%2Fb"), (Json{{"status", 0}, {"content", {{"type", "PUZZLEINDEX"}, {"count", 9}}}}));
    EXPECT_EQ(offer("OLD"), expired);
    // An unknown code gets the same answer as an expired one.
    EXPECT_EQ(offer("NONE"), expired);

    signIn("Facebook", kAda);
    EXPECT_EQ(offer("WELCOME")["content"]["count"], 250);
    // The GET before this showed the offer without using it up; the POST is what redeems it.
    EXPECT_EQ(jsonOf(post("bonus/consume/WELCOME", ""))["status"], 0);
    EXPECT_EQ(offer("WELCOME"), expired);

    signIn("Facebook", kAda);
    EXPECT_EQ(offer("WELCOME"), expired) << "the same player on another device";
    // A new account bound to nobody has not redeemed the code, so it is offered again.
    token = server.registerAccount();
    EXPECT_EQ(offer("WELCOME")["status"], 0);
}

}  // namespace
