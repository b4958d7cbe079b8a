#pragma once

#include "game/city/dialogs/CityRewardDialog.h"

namespace orrin {
class SpineAnimation;
}

/// A gift box that opens on the coins for a finished block.
class DialogBlockCleared : public CityRewardDialog {
public:
    void onExit() override;

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;

private:
    void giftOpen();
    void showTitle();
    void makeButtons();

    orrin::SpineAnimation* _giftBox = nullptr;
    engine::Node* _coinIcon = nullptr;
};
