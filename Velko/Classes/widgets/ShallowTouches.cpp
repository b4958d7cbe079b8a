/*
 * Takes touches and the back key for as long as the node is in the scene: entering registers it
 * for both, leaving drops its registrations.
 */
#include "Velko/Classes/widgets/ShallowTouches.h"

#include "Velko/Classes/util/InputEvents.h"

namespace orrin {

void ShallowTouches::onEnter() {
    Node::onEnter();
    engine::EventDispatcher::get().interruptTouches();
    registerTouchEvents(this)->swallowsTouches = true;
    registerKeyboardEvents(this);
}

void ShallowTouches::onExit() {
    engine::EventDispatcher::get().removeAllOf(this);
    Node::onExit();
}

void ShallowTouches::onTouchEnded(const engine::Touch&) {
    // The copy keeps the function alive even if the call replaces `touchCallback` or destroys this
    // node.
    if (const auto callback = touchCallback) callback();
}

}  // namespace orrin
