/*
 * Keeps counted references to scene states, the newest at the back, and hands them out last in,
 * first out.
 */
#include "Velko/Classes/scenes/SceneStack.h"

namespace orrin {

SceneStack SceneStack::globalStack;

void SceneStack::push(SceneState* state) {
    if (state) _states.emplace_back(state);
}

SceneState* SceneStack::top() const {
    return _states.empty() ? nullptr : _states.back().get();
}

SceneState* SceneStack::pop() {
    if (_states.empty()) return nullptr;
    // Autoreleased before its entry goes, as `pop_back` drops the stack's own reference.
    SceneState* state = engine::autorelease(_states.back());
    _states.pop_back();
    return state;
}

SceneState* SceneStack::popToRoot() {
    if (_states.size() > 1) _states.resize(1);
    return pop();
}

}  // namespace orrin
