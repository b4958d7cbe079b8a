#pragma once

#include <optional>
#include <string>

/// What the app around the library may tell or ask the game. On a phone each has an exported JNI function that only
/// converts its arguments; the desktop host calls them directly. Main thread only, unless noted.
namespace entry {

// Account, settings and links

bool isMusicOn();
std::string getUserToken();
int getUserId();
std::string getPrivacyUrl();
void openUrl(const std::string& url);
/// Empty texts mean that the player cancelled.
void onFacebookSignInRsp(const std::string& uid, const std::string& accessToken, const std::string& name,
                         const std::string& avatar);
void onGoogleSignInRsp(const std::string& uid, const std::string& idToken, const std::string& name,
                       const std::string& avatar);
void trackFirebaseToken(const std::string& token);
void trackFirebaseAnalyticsId();

// Analytics, from any thread

std::optional<std::string> getAdjustEventToken(const std::string& eventName);
void reportVOEvent(const std::string& name);
void reportVOEventWithParams(const std::string& name, const std::string& paramsJson);
bool isInstallReferrerReported();
void reportInstallReferrer(const std::string& detailsJson);

// Pictures

/// `code` is a `velko::PickedImage::Code`.
void onImagePicked(const std::string& path, int code);
/// 0 when the picture was saved.
void onImageSaved(int code);

// Ads

bool isRewardAd(int placementId);
void onRewardAdStarted();
void onRewardAdShowing();
void onRewardAdCompleted();
void onRewardAdClosed();
void onRewardAdFailed();
void onInterstitialShowing();
void onInterstitialClosed();
void onOpenAdClosed();
bool isAdEnabled();
int canShowOpenAd();
int getInstalledDays();

}  // namespace entry
