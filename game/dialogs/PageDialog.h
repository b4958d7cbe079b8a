#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"

/// A dialog whose layout fills the screen. It comes and goes at once, like the turn of a page.
class PageDialog : public orrin::DialogBase {
protected:
    void showEnterAnimation(float delay) override;
    void showExitAnimation() override;
};
