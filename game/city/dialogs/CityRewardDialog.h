#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"
#include "game/player/UserData.h"

class ClaimButton;

/// What the celebrations of a block and of a city share: a reward that the player's data keep until the press of
/// CLAIM, and that is paid once then, however often it has been offered. The dialog then reports 0 and closes.
class CityRewardDialog : public orrin::DialogBase {
public:
    bool init(const BlockReward& reward, float delay);

protected:
    void showExitAnimation() override;

    /// An empty content node. Offsets from the middle of the screen place things in it.
    void makeStage();
    static void showFireworks();
    /// At the press, `onClaim` runs before the coins fly.
    ClaimButton* makeClaimButton(float y, std::function<void()> onClaim);

    BlockReward _reward;
    int _coins = 0;
};
