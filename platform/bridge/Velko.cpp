/*
 * Turns the game's requests to the app's Java side into calls of static Java methods. Two small
 * helpers pick the Java class, and `callStatic` builds the JNI signature from the C++ argument and
 * result types. Those types therefore have to match the Java declaration exactly: a mismatch still
 * compiles and shows only as a logged failure at run time. The display's insets and the banner's
 * height come in screen pixels and are scaled for the game, JSON crosses as text, and a few
 * answers are fixed without asking Java.
 */
#include "platform/bridge/Velko.h"

#include "engine/core/Immortal.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "platform/bridge/JavaSide.h"

using engine::Json;
using std::string;

namespace velko {
namespace {

// The signature comes from the deduced types: `call<bool>("isAppInstalled", package)` looks for
// "(Ljava/lang/String;)Z". Arguments must be of a type that `kJavaDescriptor` knows, so a text has
// to be a `std::string`, not a literal.
template <class Result = void, class... Args>
Result call(const char* method, const Args&... args) {
    return callStatic<Result>(kVelkoClass, method, args...);
}

template <class Result = void, class... Args>
Result callAds(const char* method, const Args&... args) {
    return callStatic<Result>(kAdsClass, method, args...);
}

// The view's scale is screen pixels per design pixel: 132 screen pixels at a scale of 2.75 are 48
// design pixels. Before there is a view the number passes unscaled.
float toDesignPixels(int screenPixels) {
    const engine::View* view = engine::Director::get().getView();
    return static_cast<float>(screenPixels) / (view ? view->getScale() : 1.0f);
}

// `done` runs before the request returns, so a caller must have its own state ready first. An
// empty function is skipped, as calling it would throw.
void answerAtOnce(const std::function<void()>& done) {
    if (done) done();
}

}  // namespace

// A failed call gives 0, which the caller cannot tell from a configured 0.
int getIntConfig(const string& key) {
    return call<int>("getIntConfig", key);
}
string getStringConfig(const string& key) {
    return call<string>("getStringConfig", key);
}

string getNetworkStatus() {
    return call<string>("getNetworkStatus");
}
string getPackage() {
    return call<string>("getPackage");
}
string getModel() {
    return call<string>("getModel");
}
string getOsVersion() {
    return call<string>("getOsVersion");
}
string getVersion() {
    return call<string>("getVersion");
}
string getBuild() {
    return call<string>("getBuild");
}
string getCountry() {
    return call<string>("getCountry");
}
string getFirebaseAnalyticsID() {
    return call<string>("getFirebaseAnalyticsID");
}
string getTimeZone() {
    return call<string>("getTimeZone");
}
string getChannel() {
    return call<string>("getChannel");
}
string getAdjustId() {
    return call<string>("getAdjustId");
}
string getGoogleAdId() {
    return call<string>("getGoogleAdId");
}
// Asks for "()F", so the Java method has to return a float. Unlike the banner's height, the number
// is not converted to design pixels.
float getScaledTouchSlop() {
    return call<float>("getScaledTouchSlop");
}
int getLongPressTimeOut() {
    return call<int>("getLongPressTimeOut");
}
// In 64 bits, as an int would overflow from 2 GB on. A failed call gives 0, which looks like a
// full disk.
std::int64_t getFreeDiskSpaceInBytes() {
    return call<std::int64_t>("getFreeDiskSpaceInBytes");
}
bool isAppInstalled(const string& package) {
    return call<bool>("isAppInstalled", package);
}

bool copyAssetToCache(const string& asset, const string& cachePath) {
    return call<bool>("copyAssetToCache", asset, cachePath);
}

// An entry that exists but holds nothing looks the same as a missing one.
engine::Bytes readZipEntry(const string& zipPath, const string& entryName) {
    return call<engine::Bytes>("readZipEntry", zipPath, entryName);
}

std::array<float, 4> getDisplayCutout() {
    // Kept in screen pixels and converted on each call, so the result follows a later change of
    // the view's scale. Whatever the first call gets, even an empty list, is kept for the run.
    static engine::Immortal<std::vector<int>> insets(callStatic<std::vector<int>>(kEngineClass, "getSafeInsets"));
    std::array<float, 4> cutout{};
    // Fewer than four numbers, as after a failed call, mean no insets at all rather than some of
    // them.
    if (insets->size() < cutout.size()) return cutout;
    for (std::size_t side = 0; side < cutout.size(); ++side) cutout[side] = toDesignPixels((*insets)[side]);
    return cutout;
}

void vibrate() {
    call("vibrate");
}
// The signature is "(JI)V": the duration crosses as a Java long and the strength as an int.
void vibrateOneShot(std::int64_t milliseconds, int strength) {
    call("vibrateOneShot", milliseconds, strength);
}
void performHapticFeedback() {
    call("performHapticFeedback");
}
void openSetting() {
    call("openSetting");
}
// The Java method's name lacks the "Android" of this one.
void requestAndroidNotificationPermission() {
    call("requestNotificationPermission");
}
void showFirebaseInstallationToken() {
    call("showFirebaseInstallationToken");
}

void openLink(const string& url) {
    call("openLink", url);
}
void openMarket() {
    openLink("market://details?id=" + getPackage());
}
void rateApp() {
    call("rateApp");
}
void rateInApp() {
    call("rateInApp");
}
void openFbPage(const string& pageId, const string& pageName) {
    call("openFbPage", pageId, pageName);
}
void openFbGroup(const string& groupId, const string& groupName) {
    call("openFbGroup", groupId, groupName);
}
void openInstagram(const string& page) {
    call("openInstagram", page);
}

void share(kSocialPlatform platform, const string& title, const string& text, const string& url,
           const string& imagePath) {
    // The enum has no descriptor of its own, so its number crosses instead, such as 51 for Google.
    // Java depends on these numbers, so they must not be changed on this side alone.
    call("share", static_cast<int>(platform), title, text, url, imagePath);
}

// `signIn` does not consult this, and passes Google on as well.
bool isSignInSupported(kSocialPlatform platform) {
    return platform == kSocialPlatform::kFacebook;
}

void signIn(kSocialPlatform platform) {
    if (platform == kSocialPlatform::kFacebook) call("signInFacebook");
    if (platform == kSocialPlatform::kGoogle) call("signInGoogle");
}

// Uses the same platforms as `signIn`; one that is added there needs its line here too.
void signOut(kSocialPlatform platform) {
    if (platform == kSocialPlatform::kFacebook) call("signOutFacebook");
    if (platform == kSocialPlatform::kGoogle) call("signOutGoogle");
}

void scheduleNotification(int id, int delaySeconds, const string& title, const string& text, bool repeats) {
    call("scheduleNotification", id, delaySeconds, title, text, repeats);
}

void cancelNotification(int id) {
    call("cancelNotification", id);
}
// A fixed answer; Java is not asked.
bool isNotificationRejected() {
    return false;
}

// Returns no picture: the choice comes later, through the `onImagePicked` entry point.
void pickImage() {
    call("pickImage");
}

void saveImageToGallery(const string& imagePath, const string& album, const string& fileName) {
    call("saveImageToGallery", imagePath, album, fileName);
}

void onFirebaseEvent(const string& name) {
    call("onFirebaseEvent", name);
}
// With parameters, the signature has two strings, so Java needs an overload beside the one that
// takes the name alone.
void onFirebaseEvent(const string& name, const Json& params) {
    call("onFirebaseEvent", name, engine::dumpJson(params));
}
void setFirebaseUserProperty(const string& name, const string& value) {
    call("setFirebaseUserProperty", name, value);
}
void onThinkingEvent(const string& name) {
    call("onThinkingEvent", name);
}
void onThinkingEvent(const string& name, const Json& params) {
    call("onThinkingEvent", name, engine::dumpJson(params));
}
void setThinkingUserProperty(const string& name, int value) {
    call("setThinkingUserProperty", name, value);
}
// Chosen by the value's type, as in Java: an int goes to "(Ljava/lang/String;I)V" and a text to
// the overload with two strings.
void setThinkingUserProperty(const string& name, const string& value) {
    call("setThinkingUserProperty", name, value);
}

void onAdjustEvent(const string& eventToken, const Json& params) {
    // Null parameters cross as an empty text rather than as JSON.
    call("onAdjustEvent", eventToken, params.is_null() ? string() : engine::dumpJson(params));
}

bool isAdReady(int placementId) {
    return callAds<bool>("isAdReady", placementId);
}
void showAd(int placementId, const string& placementName) {
    callAds("showAd", placementId, placementName);
}
bool isSubjectToGDPR() {
    return callAds<bool>("isSubjectToGDPR");
}
void showGdprDialog(bool fromSettings) {
    callAds("showGdprDialog", fromSettings);
}
void enableShowGdpr() {
    callAds("enableShowGdpr");
}
void showBanner() {
    callAds("showBannerAd");
}
void hideBanner() {
    callAds("hideBannerAd");
}
void setGameLevelForAd(int level) {
    callAds("setGameLevel", level);
}
// A failed call gives 0, and so a height of 0.
float getBannerHeight() {
    return toDesignPixels(callAds<int>("getBannerHeight"));
}
void showAdDebugUI() {
    callAds("showAdDebugUI");
}
double getAdLTV() {
    return callAds<double>("getAdLTV");
}
int getAdTop30Count() {
    return callAds<int>("getAdTop30Count");
}

void requestAdTrackingAuthorization(const std::function<void()>& done) {
    answerAtOnce(done);
}
void requestAttAuthorization(const std::function<void()>& done) {
    answerAtOnce(done);
}
void requestNotificationAuthorization(const std::function<void()>& done) {
    answerAtOnce(done);
}

}  // namespace velko
