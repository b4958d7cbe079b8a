#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"

struct EventAchievement;

/// A finished postcard at full size, with a button that saves it to the gallery. A picture wider than the screen pans
/// across once, and can then be dragged.
class TravelCardDetailDialog : public orrin::DialogBase {
public:
    bool init(const EventAchievement* postcard);

    /// Moves the picture sideways, as far as it still covers the screen's width.
    void tryMoveImage(engine::Vec2 movement);

    void onEnter() override;
    void onTouchMoved(const engine::Touch& touch) override;

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;
    void showExitAnimation() override;

private:
    void makePicture();
    void makeSaveButton();
    void reportSave(bool saved) const;

    int _eventIndex = 0;
    /// Has the picture's size on screen, and is what moves.
    engine::Node* _holder = nullptr;
    bool _dragEnabled = false;
};
