#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

/// Seconds by which a deadline may be early. Thirty frames of 1/60 s must count as half a second despite rounding.
constexpr double kTimeSlack = 1e-5;

/// A change to a node over time. One action runs on one node at a time; `clone` it for another.
/// The ready-made ones are in Actions.h.
class Action : public Ref {
public:
    /// A fresh, autoreleased action that does the same.
    virtual Action* clone() const = 0;
    /// The action that undoes this one, or null where that has no meaning.
    virtual Action* reverse() const { return nullptr; }

    /// Overrides call the base, then note the target's starting state.
    virtual void startWithTarget(Node* target);
    /// For a run that starts after `startWithTarget`: counts as begun that many seconds ago. The node gives it
    /// `FrameStep::leftover()`, which is 0 unless a callback of this frame starts it.
    void startLate(double seconds) { _elapsed = seconds; }
    virtual void stop() { _target = nullptr; }
    /// Shows the state at `progress`, which runs from 0 to 1 but may overshoot under an ease.
    virtual void update(float progress) = 0;
    /// Shows the state `seconds` after the start. Groups override this to keep exact time over long runs.
    virtual void seek(double seconds);

    void step(float seconds) { seek(_elapsed += seconds); }
    bool isDone() const { return isOverAt(_elapsed); }
    bool isOverAt(double seconds) const { return seconds + kTimeSlack >= _duration; }

    /// Seconds; infinite for an action that repeats for ever.
    double getDuration() const { return _duration; }
    double getElapsed() const { return _elapsed; }
    /// Null unless the action is running.
    Node* getTarget() const { return _target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Node* _target = nullptr;
    double _duration = 0;

private:
    double _elapsed = 0;
    int _tag = -1;
};

/// Takes no time: `update` is called once.
class ActionInstant : public Action {};

/// Takes time, though possibly none, and so can be eased and repeated.
class ActionInterval : public Action {
public:
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

    bool initWithDuration(double seconds) {
        _duration = seconds > 0 ? seconds : 0;
        return true;
    }
};

}  // namespace engine
