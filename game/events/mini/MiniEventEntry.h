#pragma once

#include <functional>

#include "Velko/Classes/widgets/FlatButton.h"

namespace orrin {
class OrrinProgressTimer;
class ScoreController;
}  // namespace orrin
class MiniEvent;

/// The mini event's button: with a lock until the player has come far enough, and with a bar while the event runs. It
/// places itself at the left edge of its parent. No scene makes one yet.
class MiniEventEntry : public orrin::FlatButton {
public:
    using Next = std::function<void()>;
    static constexpr const char* kName = "minievent_entry";

    /// The one in the running scene, or null.
    static MiniEventEntry* findCurrent();

    /// False without an active event, or without its picture.
    bool init();
    void onEnter() override;

    void showLockedTips(int level);
    /// Lets the bar and its figure run up to the balls collected.
    void updateProgress();
    /// After a win: pays a stage that is full, and moves on to the next. Calls `next` exactly once.
    void checkToShowDialogs(Next next);

protected:
    void onClicked() override;

private:
    void makeLock();
    void makeProgress(const MiniEvent& event);
    void resetProgress(const MiniEvent& event, int balls);
    void finishStage(MiniEvent* event, int surplus, Next next);

    // Both are null unless the event was running when the entry was made.
    orrin::OrrinProgressTimer* _bar = nullptr;
    orrin::ScoreController* _counter = nullptr;
};
