#pragma once

#include "game/events/EventDialog.h"

class MiniEvent;

/// Tells how the mini event stands: yet to start, running or over. Its layout and art come with the event's bundle.
class MiniEventDialog : public EventDialog {
public:
    /// The entry honours both, but "PLAY" goes on with the level at hand, so the dialog only ever reports the first.
    enum Result : int { kClosed = 0, kRestartLevel = 1 };

    MiniEventDialog();
    bool init(MiniEvent* event, float delay);

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;

private:
    /// Makes that part of the layout visible, and answers it.
    engine::Node* reveal(const char* id);
    void showWaiting();
    void showRunning();
    void showEnded();

    engine::RefPtr<MiniEvent> _event;
};
