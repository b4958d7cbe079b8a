#pragma once

#include <functional>

#include "Velko/Classes/dialogs/DialogBase.h"

/// Explains the ad-tracking permission, and thanks a player who grants it with coins, once.
class AttRewardDialog : public orrin::DialogBase {
public:
    /// The step of the launch that would open it. Android has no such permission to ask for, so it goes straight on.
    static void checkIfShow(const std::function<void()>& next) { next(); }

    /// `rewardOnly` leaves the explanation out, for a player who has just granted the permission.
    bool init(bool rewardOnly);
    void onExit() override;

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;
    void showExitAnimation() override;

private:
    void agree();
    void giveReward();

    bool _rewardOnly = false;
};
