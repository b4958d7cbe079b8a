#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "Velko/Classes/ads/AdListener.h"

namespace orrin {
class DialogBase;
}

namespace orrin::exp {

/// Shows the banner, interstitials and rewarded ads through the Java side, and passes that side's reports on to
/// listeners. The game's subclass supplies placement names and frequency rules. Main thread only.
class BaseAdManager {
public:
    /// The answers of `canShowOpenAd`, as the Java side knows them.
    enum OpenAdDecision : int { kOpenAdAllowed = 0, kDialogOpen = 2, kAdsUnavailable = 4, kBackFromStore = 7 };

    /// The manager made last, for framework code; null until the game has made one.
    static BaseAdManager* getInstance() { return _instance; }

    BaseAdManager() { _instance = this; }
    BaseAdManager(const BaseAdManager&) = delete;
    BaseAdManager& operator=(const BaseAdManager&) = delete;

    virtual void onLaunch() {}
    virtual void onForeground() { restoreBanner(); }
    virtual void onBackground() { tempHideBanner(); }
    virtual bool isEnabled() const { return true; }

    bool isReady(int placementId) const;
    virtual void showInterstitial(int placementId);
    /// Listeners hear the result later.
    virtual void showRewarded(int placementId);

    void showBanner();
    void hideBanner();
    /// Hides the banner until `restoreBanner`, without forgetting that it is wanted.
    void tempHideBanner();
    void restoreBanner();
    /// Whether the game wants the banner.
    bool isBannerShowing() const { return _bannerWanted; }
    /// In design pixels.
    float getBannerHeight() const;

    /// Listeners are not owned. One that is added twice hears everything twice.
    void addAdListener(AdListener* listener);
    void removeAdListener(AdListener* listener);
    void notifyRewardReceived();
    void notifyRewardFailed();

    // The Java side's reports. A rewarded ad goes started, showing, completed (if the reward was earned) and closed;
    // or else failed.
    virtual void onRewardAdStarted();
    virtual void onRewardAdShowing() {}
    virtual void onRewardAdCompleted();
    virtual void onRewardAdClosed();
    virtual void onRewardAdFailed();
    virtual void onInterstitialShowing();
    virtual void onInterstitialClosed();
    virtual void onOpenAdClosed();

    /// Asked when the app comes to the front; an `OpenAdDecision`.
    virtual int canShowOpenAd();
    /// Spares the player an app-open ad on their way back from rating the game.
    virtual void setJumpToStoreToRate() { _jumpToStoreToRate = true; }

    virtual std::string getUnitName(int placementId) const = 0;
    /// True holds an interstitial back.
    virtual bool freqCtrl(int placementId) const = 0;

protected:
    ~BaseAdManager();

    /// Called before the listeners hear of an earned reward.
    virtual void sendReward(int placementId) = 0;
    virtual void showLoading(float delay);
    virtual void dismissLoading();
    virtual void showRewardAdFailed();
    virtual void doShowBanner();
    virtual void doHideBanner();
    /// Whether this open dialog rules an app-open ad out.
    virtual bool blocksOpenAd(const DialogBase& /*dialog*/) const { return true; }

    /// When an ad last started or ended; 0 before the first.
    std::time_t getLastAdTime() const { return _lastAdTime; }

private:
    struct Registration {
        AdListener* listener;
        unsigned serial;  ///< Tells it from a later one of a listener at the same address.

        bool operator==(const Registration&) const = default;
    };

    template <class Notify>
    void notifyListeners(Notify notify);

    static inline BaseAdManager* _instance = nullptr;

    std::time_t _lastAdTime = 0;
    int _rewardedPlacement = 0;
    bool _rewardEarned = false;
    bool _bannerWanted = false;
    bool _bannerSuspended = false;
    bool _jumpToStoreToRate = false;
    std::vector<Registration> _listeners;
    unsigned _registrations = 0;
};

}  // namespace orrin::exp
