#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"

class ClaimButton;

/// What the celebrations of a block and of a city share: coins that are paid once, at the press of CLAIM. The dialog
/// then reports 0 and closes.
class CityRewardDialog : public orrin::DialogBase {
public:
    bool init(int coins, float delay);

protected:
    void showExitAnimation() override;

    /// An empty content node. Offsets from the middle of the screen place things in it.
    void makeStage();
    static void showFireworks();
    /// At the press, `onClaim` runs before the coins fly.
    ClaimButton* makeClaimButton(float y, std::function<void()> onClaim);

    int _coins = 0;
};
