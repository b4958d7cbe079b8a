#pragma once

#include <functional>

#include "Velko/Classes/ads/AdListener.h"
#include "engine/scene/Node.h"

namespace voui {

/// A node that offers a reward, and more of it for watching a video. It hears the ad manager while it is in a scene.
/// It does not close after a claim: its owner dismisses it from the claim callback.
class RewardedVideoNode : public engine::Node, public orrin::exp::AdListener {
public:
    using ClaimCallback = std::function<void(int)>;
    using AdClickCallback = std::function<void()>;

    void setClaimCallback(ClaimCallback callback) { _onClaim = std::move(callback); }
    void setAdPlacement(int placementId) { _placement = placementId; }
    /// Runs when the video button is pressed, before the video is asked for.
    void setAdClickCallback(AdClickCallback callback) { _onAdClick = std::move(callback); }

    void onEnter() override;
    void onExit() override;

protected:
    /// Fails at once in an app without an ad manager.
    void playVideo();
    void claim(int value);

    int _placement = 0;
    AdClickCallback _onAdClick;

private:
    ClaimCallback _onClaim;
};

}  // namespace voui
