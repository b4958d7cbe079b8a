#pragma once

namespace orrin::exp {

/// Hears the results of all ads, so it has to check that a placement is its own. Add it to the ad manager on entering
/// the scene and remove it on leaving.
class AdListener {
public:
    virtual void onRewardReceived(int placementId) = 0;
    /// The ad failed or was closed early.
    virtual void onRewardFailed(int placementId) = 0;
    virtual void onInterstitialClosed() {}
    virtual void onOpenAdClosed() {}

protected:
    ~AdListener() = default;
};

}  // namespace orrin::exp
