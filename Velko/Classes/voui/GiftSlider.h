#pragma once

#include <string>

#include "Velko/Classes/voui/RewardedVideoNode.h"

namespace engine {
class Label;
}

namespace orrin {
class FlatButton;
class SpineAnimation;
}  // namespace orrin

namespace voui {

class UnifiedButton;

/// A marker that sweeps over multipliers until the player stops it for a video. The claim callback gets the multiplier,
/// or 1 for the claim without a video. It lays itself out on the screen, so leave it at the origin.
class GiftSlider : public RewardedVideoNode {
public:
    static constexpr const char* kDefaultSkeleton = "voui_spine/sliding_block.json";

    /// The skeleton's "sliding_block" gives each zone's multiplier in an event as the marker enters it. An empty name
    /// stands for the default. False when the skeleton cannot be loaded.
    bool init(const std::string& skeletonFile, const std::string& icon, int amount);
    bool init(const std::string& icon, int amount) { return init({}, icon, amount); }

    /// These stop and start the marker, and with it both buttons.
    void pauseAnimation();
    void resumeAnimation();
    void enableButtons(bool enable);
    /// Only the first call counts.
    void dismiss();

    void onRewardReceived(int placementId) override;
    void onRewardFailed(int placementId) override;

private:
    void makeAdButton(const std::string& icon);
    void makePlainButton(const std::string& icon);
    void onRateChanged();

    // Descendants.
    orrin::SpineAnimation* _slider = nullptr;
    UnifiedButton* _adButton = nullptr;
    engine::Label* _rateLabel = nullptr;
    orrin::FlatButton* _plainButton = nullptr;

    int _amount = 0;
    int _rate = 2;
    bool _dismissed = false;
};

}  // namespace voui
