/*
 * Checks when player details and the install referrer are sent to the server, and that local marks
 * change only with what the server has received.
 */
#include "Velko/Classes/services/InstallReferrer.h"
#include "Velko/Classes/services/UserInfoTracker.h"
#include "engine/io/UserDefaults.h"
#include "tests/framework/ServicesFixture.h"

using namespace engine;
using orrin::UserInfoTracker;
using UserInfoTest = ServicesFixture;

TEST_F(UserInfoTest, UploadsWhatIsNewOnceThereIsAnAccount) {
    const auto uploadsAfter = [&](auto notice) {
        notice();
        settle();
        // The total so far, so an unchanged number means that the notice sent nothing.
        return server.count("user/extInfo");
    };
    const auto pushToken = [] { UserInfoTracker::onReceivedFirebaseToken("push"); };

    // Without an account token nothing is uploaded; the change waits and goes out with the next
    // notice.
    const std::string token = std::exchange(game->token, "");
    EXPECT_EQ(uploadsAfter(pushToken), 0);
    game->token = token;
    EXPECT_EQ(uploadsAfter(UserInfoTracker::onUserInfoChanged), 1);
    EXPECT_EQ(uploadsAfter(pushToken), 1);
    java.answer("getTimeZone", std::string("Asia/Tokyo"));
    // The push token is the same as before, and the new time zone alone makes this notice upload.
    EXPECT_EQ(uploadsAfter(pushToken), 2);
    java.answer("getFirebaseAnalyticsID", std::string("id"));
    EXPECT_EQ(uploadsAfter(UserInfoTracker::OnFirebaseAnalyticsIdFetched), 3);
    EXPECT_EQ(uploadsAfter(UserInfoTracker::OnFirebaseAnalyticsIdFetched), 3);

    EXPECT_EQ(
        server.requests().back().body,
        R"({"apple_push_token":"","firebase_id":"id","firebase_push_token":"push","language":"en","timezone":"Asia/Tokyo"})");
}

TEST_F(UserInfoTest, AnOlderUploadDoesNotClearANewerChange) {
    UserInfoTracker::onReceivedFirebaseToken("push");
    // The first upload is still on its way. Taking the token away keeps the second change from
    // being sent, so when the first succeeds, the dirty flag must stay set for the second.
    game->token.clear();
    UserInfoTracker::onUserInfoChanged();
    settle();
    EXPECT_EQ(server.query("SELECT * FROM user_details").size(), 1u);
    EXPECT_TRUE(UserDefaults::get().getBool("userInfoDirty"));
}

TEST_F(UserInfoTest, TheReferrerCountsAsReportedOnlyOnceTheServerHasIt) {
    // A failed report leaves the mark unset, so a later one can still be made.
    orrin::reportInstallReferrer("not JSON");
    settle();
    EXPECT_FALSE(orrin::isInstallReferrerReported());
    orrin::reportInstallReferrer(R"({"referrer": "a friend"})");
    settle();
    EXPECT_TRUE(orrin::isInstallReferrerReported());
}
