#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/io/Bytes.h"
#include "engine/io/JsonFwd.h"

/// What the library asks of the app's Java side. Each call is synchronous and keeps no state; one that cannot be made
/// answers zero, false or empty. Answers that come later arrive through game/services/JavaEntries.h.
namespace velko {

enum class kSocialPlatform : int { kFacebook = 1, kApple = 50, kGoogle = 51 };

// Remote configuration. The Java side owns the values and their defaults, so read a key when it is needed.

int getIntConfig(const std::string& key);
std::string getStringConfig(const std::string& key);

// Device and app data

/// "offline" without a connection.
std::string getNetworkStatus();
std::string getPackage();
std::string getModel();
std::string getOsVersion();
std::string getVersion();
std::string getBuild();
std::string getCountry();
std::string getFirebaseAnalyticsID();
std::string getTimeZone();
std::string getChannel();
std::string getAdjustId();
std::string getGoogleAdId();
float getScaledTouchSlop();
int getLongPressTimeOut();
std::int64_t getFreeDiskSpaceInBytes();
bool isAppInstalled(const std::string& package);
bool copyAssetToCache(const std::string& asset, const std::string& cachePath);
/// One entry of a zip inside the app's package; empty when it is not there.
engine::Bytes readZipEntry(const std::string& zipPath, const std::string& entryName);
/// Safe-area insets in design pixels: bottom, left, right, top. The Java side is asked once a run.
std::array<float, 4> getDisplayCutout();

// Device actions

void vibrate();
/// `strength` is 1 to 255.
void vibrateOneShot(std::int64_t milliseconds, int strength);
void performHapticFeedback();
/// Opens the system's settings page for this app.
void openSetting();
void requestAndroidNotificationPermission();
void showFirebaseInstallationToken();

// Links and store

void openLink(const std::string& url);
void openMarket();
void rateApp();
void rateInApp();
void openFbPage(const std::string& pageId, const std::string& pageName);
void openFbGroup(const std::string& groupId, const std::string& groupName);
void openInstagram(const std::string& page);
void share(kSocialPlatform platform, const std::string& title, const std::string& text, const std::string& url,
           const std::string& imagePath);

// Sign-in

bool isSignInSupported(kSocialPlatform platform);
/// The answer reaches the account store later. Does nothing for Apple.
void signIn(kSocialPlatform platform);
void signOut(kSocialPlatform platform);

// Local notifications

void scheduleNotification(int id, int delaySeconds, const std::string& title, const std::string& text, bool repeats);
void cancelNotification(int id);
bool isNotificationRejected();

// Media. The answers are custom events.

/// Its payload is a `PickedImage`.
inline constexpr const char* kImagePickerEvent = "ImagePickerEvent";
/// Its payload is an int: 0 when the picture was saved.
inline constexpr const char* kImageSaveEvent = "ImageSaveEvent";

struct PickedImage {
    enum Code : int { kPicked = 0, kCancelled = 1, kNoPermission = 2 };

    std::string path;  ///< A copy that now belongs to the game.
    int code = kPicked;
};

void pickImage();
void saveImageToGallery(const std::string& imagePath, const std::string& album, const std::string& fileName);

// Analytics sinks. Report through `Stats` instead.

void onFirebaseEvent(const std::string& name);
void onFirebaseEvent(const std::string& name, const engine::Json& params);
void setFirebaseUserProperty(const std::string& name, const std::string& value);
void onThinkingEvent(const std::string& name);
void onThinkingEvent(const std::string& name, const engine::Json& params);
void setThinkingUserProperty(const std::string& name, int value);
void setThinkingUserProperty(const std::string& name, const std::string& value);
void onAdjustEvent(const std::string& eventToken, const engine::Json& params);

// Ads. Ads and the banner are shown through the ad manager.

bool isAdReady(int placementId);
void showAd(int placementId, const std::string& placementName);
bool isSubjectToGDPR();
void showGdprDialog(bool fromSettings);
void enableShowGdpr();
void showBanner();
void hideBanner();
void setGameLevelForAd(int level);
/// In design pixels.
float getBannerHeight();
void showAdDebugUI();
double getAdLTV();
int getAdTop30Count();

// What other platforms need and this one has fixed answers for. The three requests call `done` at once.

inline bool isAttRequired() {
    return false;
}
inline bool isAdTrackingDenied() {
    return false;
}
inline bool isAdTrackingGlobalDenied() {
    return false;
}
inline bool shouldRequestAdTrackingAuthorization() {
    return false;
}
inline void openAppTrackingSettings() {}
inline void openGlobalAdTracking() {}
inline void initializeAd() {}
inline void requestAdTrackingLater() {}
inline void setDarkMode(bool /*dark*/) {}
inline void grantGdprConsent() {}
inline void revokeGdprConsent() {}
void requestAdTrackingAuthorization(const std::function<void()>& done);
void requestAttAuthorization(const std::function<void()>& done);
void requestNotificationAuthorization(const std::function<void()>& done);

}  // namespace velko
