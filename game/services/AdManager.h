#pragma once

#include "Velko/Classes/ads/BaseAdManager.h"
#include "game/services/AdPlacement.h"

/// The game's ad rules: placement names, how often interstitials may come, and the wait for a rewarded ad.
class AdManager final : public orrin::exp::BaseAdManager {
public:
    static AdManager* shared();

    /// 1 during the first 24 hours after the first launch, 2 during the next; 0 before the first launch is stored.
    static int getInstalledDays();

    /// Shows the interstitial or rewarded ad of an `AdPlacement`.
    void show(int placementId);

    void showInterstitial(int placementId) override;
    void showRewarded(int placementId) override;
    /// Empty for an unknown id.
    std::string getUnitName(int placementId) const override;
    bool freqCtrl(int placementId) const override;

private:
    /// The listeners pay out.
    void sendReward(int /*placementId*/) override {}
    void showLoading(float delay) override;
    void dismissLoading() override;
    /// The result of a level is a natural break, unlike other dialogs.
    bool blocksOpenAd(const orrin::DialogBase& dialog) const override;
};

/// In design pixels; 0 without a banner.
float getBannerAdHeight();
bool isBannerOnTop();
bool isBannerShowing();
