#pragma once

#include <deque>

#include "Velko/Classes/scenes/SceneState.h"

namespace orrin {

/// The states of earlier scenes, for going back to them. What is popped stays valid until the end of the frame.
/// An empty stack answers null.
class SceneStack {
public:
    static SceneStack globalStack;

    void push(SceneState* state);
    SceneState* top() const;
    SceneState* pop();
    /// Empties the stack and answers the state that was pushed first.
    SceneState* popToRoot();

private:
    std::deque<engine::RefPtr<SceneState>> _states;
};

}  // namespace orrin
