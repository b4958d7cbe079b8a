/*
 * Passes ad requests to the platform bridge and turns its reports into listener calls.
 * `showRewarded` remembers the placement, since the reports carry none; completion only notes the
 * reward, and the close pays it and tells the listeners. The banner is shown when it is wanted and
 * not suspended, two flags that are kept apart. The time of the last ad is kept for subclasses.
 */
#include "Velko/Classes/ads/BaseAdManager.h"

#include <algorithm>

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/dialogs/DialogBase.h"
#include "Velko/Classes/dialogs/LoadingLayer.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/widgets/Toast.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "platform/bridge/Velko.h"

using namespace engine;

namespace orrin::exp {
namespace {

/// A loaded ad starts almost at once, so the spinner holds back rather than flash.
constexpr float kLoadingDelayWhenReady = 1.5f;

}  // namespace

BaseAdManager::~BaseAdManager() {
    // A newer manager may have taken the slot, and must keep it.
    if (_instance == this) _instance = nullptr;
}

bool BaseAdManager::isReady(int placementId) const {
    return velko::isAdReady(placementId);
}

void BaseAdManager::showInterstitial(int placementId) {
    if (!isEnabled() || freqCtrl(placementId)) return log::debug("[BaseAdManager]: freq ctrl");
    velko::showAd(placementId, getUnitName(placementId));
}

// Unlike `showInterstitial`, this asks neither `isEnabled` nor `freqCtrl`.
void BaseAdManager::showRewarded(int placementId) {
    // A reward left over from an ad that never reported its close must not count for this one.
    _rewardEarned = false;
    _rewardedPlacement = placementId;
    showLoading(isReady(placementId) ? kLoadingDelayWhenReady : 0);
    velko::showAd(placementId, getUnitName(placementId));
}

void BaseAdManager::showBanner() {
    if (!isEnabled()) return;
    _bannerWanted = true;
    if (!_bannerSuspended) doShowBanner();
}

void BaseAdManager::hideBanner() {
    _bannerWanted = false;
    doHideBanner();
}

void BaseAdManager::tempHideBanner() {
    _bannerSuspended = true;
    doHideBanner();
}

void BaseAdManager::restoreBanner() {
    _bannerSuspended = false;
    if (_bannerWanted) doShowBanner();
}

float BaseAdManager::getBannerHeight() const {
    return isEnabled() ? velko::getBannerHeight() : 0;
}

void BaseAdManager::addAdListener(AdListener* listener) {
    _listeners.push_back({listener, ++_registrations});
}

void BaseAdManager::removeAdListener(AdListener* listener) {
    // Removes one registration, the oldest, so a listener added twice needs two removals.
    const auto found = std::ranges::find(_listeners, listener, &Registration::listener);
    if (found != _listeners.end()) _listeners.erase(found);
}

template <class Notify>
void BaseAdManager::notifyListeners(Notify notify) {
    // Listeners come and go inside their callbacks, and one that has been removed may already be gone.
    for (const Registration& registration : std::vector(_listeners)) {
        // Say A removes B, which had serial 2, and a new listener at B's address gets serial 3.
        // The copy still holds 2, which is no longer in the list, so nothing is called; serial 3
        // hears from the next event on.
        if (std::ranges::count(_listeners, registration) > 0) notify(*registration.listener);
    }
}

void BaseAdManager::notifyRewardReceived() {
    // The id is copied first: a listener may call `showRewarded` in its callback, and those after
    // it must still hear the old placement.
    notifyListeners([id = _rewardedPlacement](AdListener& listener) { listener.onRewardReceived(id); });
}

void BaseAdManager::notifyRewardFailed() {
    notifyListeners([id = _rewardedPlacement](AdListener& listener) { listener.onRewardFailed(id); });
}

void BaseAdManager::onRewardAdStarted() {
    dismissLoading();
    _lastAdTime = clock::now();
}

void BaseAdManager::onRewardAdCompleted() {
    _rewardEarned = true;
    _lastAdTime = clock::now();
}

void BaseAdManager::onRewardAdClosed() {
    dismissLoading();
    _lastAdTime = clock::now();
    // Reads and clears the flag before anything is called, so that a reward is paid once and a
    // callback may start the next ad.
    if (!std::exchange(_rewardEarned, false)) return notifyRewardFailed();
    sendReward(_rewardedPlacement);
    notifyRewardReceived();
}

void BaseAdManager::onRewardAdFailed() {
    dismissLoading();
    notifyRewardFailed();
    showRewardAdFailed();
}

void BaseAdManager::onInterstitialShowing() {
    _lastAdTime = clock::now();
    Stats::onEvent("Ad_total_interstitial_show");
}

void BaseAdManager::onInterstitialClosed() {
    _lastAdTime = clock::now();
    notifyListeners([](AdListener& listener) { listener.onInterstitialClosed(); });
}

void BaseAdManager::onOpenAdClosed() {
    _lastAdTime = clock::now();
    notifyListeners([](AdListener& listener) { listener.onOpenAdClosed(); });
}

int BaseAdManager::canShowOpenAd() {
    const Scene* scene = Director::get().getRunningScene();
    if (!isEnabled() || !scene) return kAdsUnavailable;
    // Cleared by this reading, so it spares a single return. The check above comes first and
    // leaves the flag set while ads are unavailable.
    if (std::exchange(_jumpToStoreToRate, false)) return kBackFromStore;
    // Only the scene's direct children are looked at; a dialog nested deeper does not count.
    for (const Node* child : scene->getChildren()) {
        const auto* dialog = dynamic_cast<const DialogBase*>(child);
        if (dialog && blocksOpenAd(*dialog)) return kDialogOpen;
    }
    return kOpenAdAllowed;
}

void BaseAdManager::showLoading(float delay) {
    LoadingLayer::show(delay);
}

void BaseAdManager::dismissLoading() {
    LoadingLayer::dismiss();
}

void BaseAdManager::showRewardAdFailed() {
    Toast::show(L_STR("VELKO_AD_NOT_LOAD"));
}

void BaseAdManager::doShowBanner() {
    velko::showBanner();
}

void BaseAdManager::doHideBanner() {
    velko::hideBanner();
}

}  // namespace orrin::exp
