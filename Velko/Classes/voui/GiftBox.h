#pragma once

#include <string>

#include "Velko/Classes/voui/RewardedVideoNode.h"

namespace orrin {
class SpineAnimation;
}

namespace voui {

/// A present that darkens the screen, opens, and offers what was in it. The claim callback gets the number of items to
/// credit. Set the callbacks and the placement, and add the box to a scene, before opening it.
class GiftBox : public RewardedVideoNode {
public:
    /// What a video earns. With `kNone` there are no buttons.
    enum class AdClaimType { kDouble, kSlider, kNone };

    static constexpr const char* kDefaultSkeleton = "voui_spine/gift_box.json";

    /// The skeleton has "box_stop", "box_open" and "box_still". False when it cannot be loaded.
    bool init(const std::string& skeletonFile = kDefaultSkeleton);

    /// `item` pops out of the box. Does nothing outside a scene, or while the box is open.
    void openSingle(engine::Node* item, int amount, AdClaimType type, const std::string& sliderSkeletonFile = {});
    /// The box goes at once, and the rest fades.
    void dismiss();

    void onRewardReceived(int placementId) override;
    void onRewardFailed(int /*placementId*/) override {}

private:
    void openLid();
    void popOut(engine::Node* item);
    void createX2ClaimButtons(int amount);
    void createVaryTimesClaimButtons(int amount, const std::string& sliderSkeletonFile);

    engine::WeakPtr<engine::Node> _darkLayer;  ///< The parent of the open box, its item and its buttons.
    orrin::SpineAnimation* _box = nullptr;
    int _amount = 0;
    AdClaimType _claimType = AdClaimType::kNone;
};

}  // namespace voui
