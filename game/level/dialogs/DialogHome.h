#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"

/// The menu behind the home button. It only reports the player's choice; the level scene acts on it.
class DialogHome : public orrin::DialogBase {
public:
    enum Choice : int { kBackToLevel = 0, kSettings = 1, kCity = 2, kChallenges = 3 };

    void onTouchEnded(const engine::Touch& touch) override;
    void onExit() override;

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;
    void showExitAnimation() override;

private:
    void setUpItem(const char* id, Choice choice, bool offered, bool isNew);
    void closeRanks();
};
