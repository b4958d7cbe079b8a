#pragma once

#include "game/events/EventDialog.h"

/// Asks whether to give up the running challenge, whose price is not paid back.
class DialogChallengeQuit : public EventDialog {
public:
    enum Choice : int { kStay = 0, kQuit = 1 };

    DialogChallengeQuit();

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;

private:
    void choose(Choice choice);
};
