#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "game/results/ListensToAds.h"

class ClaimButton;
namespace orrin {
class FlatButton;
class SpineAnimation;
}  // namespace orrin

/// Makes a game of a coin gift: a pointer sweeps over multipliers, and the player stops it by asking for a video.
/// The slider pays nothing itself. It belongs at the screen's origin.
class GiftSlider : public ListensToAds<engine::Node> {
public:
    enum class kSliderType {
        k2345,
        k24810,
    };
    using CollectCallback = std::function<void(int amount, bool withAd)>;

    bool init(int baseCoins, int placement, kSliderType kind);
    /// Runs at most once.
    void setCollectRewardCallback(CollectCallback callback) { _collectRewardCallback = std::move(callback); }
    void runExitAnimation();

    void onEnter() override;
    void onExit() override;
    void onRewardReceived(int placementId) override;
    void onRewardFailed(int placementId) override;

private:
    void runEnterAnimation();
    void createButtons();
    void makeClaimButton();
    void makePlainButton();
    void onZoneEntered(const std::string& event);
    void showOffer();
    void watchVideo();
    void collectCoins(int amount, bool withAd);
    void hideButtons();
    void enableButtons(bool enabled);

    int _multiplier = 2;
    int _baseCoins = 0;
    int _placement = 0;
    bool _collected = false;
    CollectCallback _collectRewardCallback;
    orrin::SpineAnimation* _pointer = nullptr;
    ClaimButton* _claimButton = nullptr;
    orrin::FlatButton* _plainButton = nullptr;
};
