#pragma once

#include <string>

namespace orrin {

/// Posts the push tokens, analytics id, time zone and language, if there is a push token and an account to post for.
void uploadUserInfo();

/// Keeps the server's copy of those values current. Main thread only.
class UserInfoTracker {
public:
    UserInfoTracker() = delete;

    static void onReceivedAppleToken(const std::string& token);
    static void onReceivedFirebaseToken(const std::string& token);
    static void OnFirebaseAnalyticsIdFetched();
    /// The account or the language has changed.
    static void onUserInfoChanged();
};

}  // namespace orrin
