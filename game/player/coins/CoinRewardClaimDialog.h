#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"

class PrizeShowcase;

/// Shows off a fixed number of coins and pays them when the player claims them. Reports 0 as it closes.
class CoinRewardClaimDialog : public orrin::DialogBase {
public:
    bool init(int amount);

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;
    void showExitAnimation() override;

private:
    void claim();

    int _amount = 0;
    PrizeShowcase* _showcase = nullptr;
};
