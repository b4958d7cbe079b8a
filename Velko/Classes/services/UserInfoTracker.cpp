/*
 * Stores push tokens in the user defaults and posts them with the analytics id, time zone and
 * language. A change raises a counter, sets a stored dirty flag and tries an upload; the flag is
 * cleared only by a successful reply to an upload that carried the latest change. While it stays
 * set, receiving even an unchanged token tries again.
 */
#include "Velko/Classes/services/UserInfoTracker.h"

#include "Velko/Classes/GameDelegate.h"
#include "Velko/Classes/net/NetworkUtils.h"
#include "Velko/Classes/text/Language.h"
#include "engine/io/Json.h"
#include "engine/io/UserDefaults.h"
#include "platform/bridge/Velko.h"

using namespace engine;

namespace orrin {
namespace {

constexpr const char* kAppleTokenKey = "userInfoAppDeviceToken";
constexpr const char* kFirebaseTokenKey = "userInfoFirebasePushToken";
constexpr const char* kAnalyticsIdUploadedKey = "userInfofirIdUploaded";
constexpr const char* kDirtyKey = "userInfoDirty";
constexpr const char* kTimeZoneKey = "userInfoTimezone";

/// Counts the changes of this run, so that an upload can tell whether it carried the latest.
unsigned latestChange = 0;

void onReceivedToken(const char* key, const std::string& token) {
    UserDefaults& defaults = UserDefaults::get();
    // The server counts as current only if the token is unchanged, nothing is waiting to be
    // uploaded and the device is still in the zone last posted. A dirty flag that was never stored
    // reads as true, so the first token is posted.
    const bool serverIsCurrent = defaults.getString(key) == token && !defaults.getBool(kDirtyKey, true) &&
                                 defaults.getString(kTimeZoneKey) == velko::getTimeZone();
    if (serverIsCurrent) return;
    defaults.setString(key, token);
    UserInfoTracker::onUserInfoChanged();
}

}  // namespace

void uploadUserInfo() {
    UserDefaults& defaults = UserDefaults::get();
    const std::string appleToken = defaults.getString(kAppleTokenKey);
    const std::string firebaseToken = defaults.getString(kFirebaseTokenKey);
    // One push token of either kind is enough. Returning here leaves the dirty flag as it was, so
    // a change made before there is an account stays marked as not uploaded.
    if ((appleToken.empty() && firebaseToken.empty()) || game().getAccountToken().empty()) return;

    const std::string timeZone = velko::getTimeZone();
    // Remembers the zone being posted, which `onReceivedToken` compares with the device's to
    // notice a move.
    defaults.setString(kTimeZoneKey, timeZone);
    const std::string analyticsId = velko::getFirebaseAnalyticsID();
    const Json info = {
        {"apple_push_token", appleToken}, {"firebase_push_token", firebaseToken}, {"firebase_id", analyticsId},
        {"timezone", timeZone},           {"language", getLanguageCode()},
    };
    NetworkUtils::POST("user/extInfo", info,
                       [change = latestChange, hasId = !analyticsId.empty()](bool ok, const std::string&) {
                           if (!ok) return;
                           // If change 2 happens while the upload for change 1 is under way, the
                           // reply to the first finds 1 against 2 and leaves the flag set; the
                           // reply to the second clears it.
                           if (change == latestChange) UserDefaults::get().setBool(kDirtyKey, false);
                           // Depends on the id as it was when the upload was made: one fetched
                           // since then was not in it and still has to be sent.
                           if (hasId) UserDefaults::get().setBool(kAnalyticsIdUploadedKey, true);
                       });
}

void UserInfoTracker::onReceivedAppleToken(const std::string& token) {
    onReceivedToken(kAppleTokenKey, token);
}

void UserInfoTracker::onReceivedFirebaseToken(const std::string& token) {
    onReceivedToken(kFirebaseTokenKey, token);
}

void UserInfoTracker::OnFirebaseAnalyticsIdFetched() {
    // Does nothing once an upload that carried an id has succeeded.
    if (!UserDefaults::get().getBool(kAnalyticsIdUploadedKey)) onUserInfoChanged();
}

void UserInfoTracker::onUserInfoChanged() {
    // Both steps come before the upload: it captures the counter, and the stored flag must already
    // be set if the upload fails or the app ends before the reply.
    ++latestChange;
    UserDefaults::get().setBool(kDirtyKey, true);
    uploadUserInfo();
}

}  // namespace orrin
