#pragma once

#include "game/city/dialogs/CityRewardDialog.h"

/// The cheer for a finished city, followed by the coins for its last block.
class DialogCityDone : public CityRewardDialog {
public:
    void onExit() override;

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;

private:
    void makeWinFlags();
    void showCoinClaim();

    engine::Node* _title = nullptr;
};
