#pragma once

#include "game/events/EventDialog.h"
#include "game/events/RewardChoice.h"
#include "game/results/ListensToAds.h"

/// The result of a challenge level. Won, it pays the reward, or twice that for a video; failed, it sells another try.
class DialogChallengeDone : public ListensToAds<EventDialog> {
public:
    enum Result : int {
        kMissOut = 0,
        /// The coins are on their way. The dialog stays until its opener takes it away.
        kCollected = 1,
        kRetryPaid = 2,
    };

    DialogChallengeDone();
    /// `amount` is the reward, or the price when `failed`; `replay` says that the level had been won before. False
    /// unless a level scene is running.
    bool init(bool failed, int amount, bool replay, float delay);

    /// Asked before the price of another try is taken, if it is set.
    std::function<bool()> canRetry;

    void onRewardReceived(int placementId) override;
    void onRewardFailed(int placementId) override;

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;
    void showExitAnimation() override;

private:
    void makeReward();
    void makeButtons();
    void hideButtons();
    void buyRetry();
    void collectCoins(int amount);

    bool _failed = false;
    int _amount = 0;
    bool _replay = true;
    bool _collected = false;
    engine::WeakPtr<engine::Node> _giftStar;
    RewardChoice _choice{2};
};
