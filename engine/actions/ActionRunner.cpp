#include "engine/actions/ActionRunner.h"

#include "engine/actions/FrameStep.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {

ActionRunner& ActionRunner::get() {
    static Immortal<ActionRunner> instance;
    return *instance;
}

void ActionRunner::enlist(Node& node) {
    if (!std::exchange(node._knownToActionRunner, true)) _nodes.emplace_back(&node);
}

void ActionRunner::tick(float seconds) {
    std::erase_if(_nodes, [](Node* node) {
        if (node && node->_actions.empty()) node->_knownToActionRunner = false;
        return !node || !node->_knownToActionRunner;
    });

    // Listing first means that callbacks can start and stop anything, and that what they start waits a frame; it does
    // not lose the time, though, as it counts from the moment that its callback was due (FrameStep).
    const FrameStep frame(seconds);
    for (Node* node : _nodes) {
        if (node->isPaused() || node->isHeldInTree()) continue;
        for (Action* action : node->_actions) _due.push_back({node, action});
    }
    for (const Due& due : _due) {
        if (due.action->getTarget() != due.node || due.node->isPaused()) continue;
        log::containing("action", [&] { due.action->step(seconds); });
        if (due.action->isDone()) due.node->stopAction(due.action);
    }
    _due.clear();
}

}  // namespace engine
