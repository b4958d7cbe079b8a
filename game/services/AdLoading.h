#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"

/// Covers the screen while a rewarded video is being fetched. There is at most one.
class AdLoading : public orrin::DialogBase {
public:
    /// The one on screen, made if need be; null without a scene.
    static AdLoading* show();
    static void disappear();

    void onExit() override;

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;
    void showExitAnimation() override;
};
