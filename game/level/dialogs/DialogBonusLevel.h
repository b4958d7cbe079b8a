#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"

/// Announces a bonus level, and lets the player take it or leave it.
class DialogBonusLevel : public orrin::DialogBase {
public:
    enum Choice : int { kContinue = 0, kSkip = 1 };

    void onExit() override;

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;
    void showExitAnimation() override;

private:
};
