/*
 * Passes calls from the surrounding app on to the part of the game that handles them. Account
 * calls go to `AccountStore`, analytics to the trackers, pictures out as custom events and ad
 * callbacks to the shared `AdManager`. Nothing is stored here, and apart from the Adjust token and
 * the picture events, arguments and results go through unchanged.
 */
#include "game/services/JavaEntries.h"

#include "Velko/Classes/analytics/EventKeys.h"
#include "Velko/Classes/analytics/VOStats.h"
#include "Velko/Classes/net/PageUrls.h"
#include "Velko/Classes/services/InstallReferrer.h"
#include "Velko/Classes/services/UserInfoTracker.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/Json.h"
#include "game/app/DeeplinkHelper.h"
#include "game/player/Settings.h"
#include "game/player/account/AccountStore.h"
#include "game/services/AdManager.h"
#include "platform/bridge/Velko.h"

using engine::EventDispatcher;
using std::string;

namespace entry {

bool isMusicOn() {
    return Settings::isMusicOn(true);
}
string getUserToken() {
    return AccountStore::shared()->getToken();
}
int getUserId() {
    return AccountStore::shared()->getAccountId();
}
string getPrivacyUrl() {
    return orrin::kPrivacyUrl;
}
void openUrl(const string& url) {
    DeeplinkHelper::open(url);
}

// The four arguments are all strings, so the compiler will not notice a changed order. The second
// is an access token here but an ID token in the Google call.
void onFacebookSignInRsp(const string& uid, const string& accessToken, const string& name, const string& avatar) {
    AccountStore::shared()->onFacebookRsp(uid, accessToken, name, avatar);
}

void onGoogleSignInRsp(const string& uid, const string& idToken, const string& name, const string& avatar) {
    AccountStore::shared()->onGoogleRsp(uid, idToken, name, avatar);
}

void trackFirebaseToken(const string& token) {
    orrin::UserInfoTracker::onReceivedFirebaseToken(token);
}
void trackFirebaseAnalyticsId() {
    orrin::UserInfoTracker::OnFirebaseAnalyticsIdFetched();
}

std::optional<string> getAdjustEventToken(const string& eventName) {
    const char* token = getAdjustKey(eventName.c_str());
    // A key without a token comes back as a null pointer, from which a string must not be built;
    // it becomes an empty optional.
    return token ? std::optional<string>(token) : std::nullopt;
}

void reportVOEvent(const string& name) {
    orrin::VOStats::onEvent(name);
}
void reportVOEventWithParams(const string& name, const string& paramsJson) {
    // The parameters stay JSON text; they are not parsed or checked at this point.
    orrin::VOStats::onEvent(name, paramsJson);
}
bool isInstallReferrerReported() {
    // The `orrin::` is essential: without it the function would call itself without end. The same
    // goes for `reportInstallReferrer` below.
    return orrin::isInstallReferrerReported();
}
void reportInstallReferrer(const string& detailsJson) {
    orrin::reportInstallReferrer(detailsJson);
}

void onImagePicked(const string& path, int code) {
    // Listeners to this event get the path and code together in a `PickedImage`, while those to
    // `kImageSaveEvent` get a bare int. If either type changes, the listeners have to change with
    // it.
    EventDispatcher::get().dispatchCustomEvent(velko::kImagePickerEvent, velko::PickedImage{path, code});
}

void onImageSaved(int code) {
    EventDispatcher::get().dispatchCustomEvent(velko::kImageSaveEvent, code);
}

bool isRewardAd(int placementId) {
    // This is the rule that `AdManager::show` goes by, so both sides sort an id alike: 2 is an
    // interstitial, 4 is rewarded.
    return AdPlacement::isRewarded(placementId);
}
void onRewardAdStarted() {
    AdManager::shared()->onRewardAdStarted();
}
void onRewardAdShowing() {
    AdManager::shared()->onRewardAdShowing();
}
void onRewardAdCompleted() {
    AdManager::shared()->onRewardAdCompleted();
}
void onRewardAdClosed() {
    AdManager::shared()->onRewardAdClosed();
}
void onRewardAdFailed() {
    AdManager::shared()->onRewardAdFailed();
}
void onInterstitialShowing() {
    AdManager::shared()->onInterstitialShowing();
}
void onInterstitialClosed() {
    AdManager::shared()->onInterstitialClosed();
}
void onOpenAdClosed() {
    AdManager::shared()->onOpenAdClosed();
}
bool isAdEnabled() {
    return AdManager::shared()->isEnabled();
}
int canShowOpenAd() {
    // The result is an int and not a yes or no, so it is handed on as it is.
    return AdManager::shared()->canShowOpenAd();
}
int getInstalledDays() {
    return AdManager::getInstalledDays();
}

}  // namespace entry
