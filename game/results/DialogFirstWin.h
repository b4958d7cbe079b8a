#pragma once

#include <functional>

#include "Velko/Classes/dialogs/DialogBase.h"
#include "game/results/ListensToAds.h"

/// Offers coins for a video after the first win of a day. Reports once: 0 when it has paid, 1 when it was declined.
class DialogFirstWin : public ListensToAds<orrin::DialogBase> {
public:
    /// Calls `next` when the player has answered, or at once when no gift is pending. Showing the gift uses it up.
    static void showIfAny(std::function<void()> next);

    void onExit() override;
    void onRewardReceived(int placementId) override;
    void onRewardFailed(int placementId) override;

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;
    void showExitAnimation() override;

private:
    void showAmount();
    void collectCoins(int amount);
    void decline();
    void hideButtons();
    void enableButtons(bool enabled);

    orrin::FlatButton* _claimButton = nullptr;
    orrin::FlatButton* _noButton = nullptr;
    bool _answered = false;
};
