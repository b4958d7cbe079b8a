/*
 * Registers pins for touches while they are in the scene, and settles which of several close pins
 * may take one.
 */
#include "game/level/objects/PinBase.h"

#include "Velko/Classes/util/InputEvents.h"

using namespace engine;

namespace {

constexpr float kTouchReach = 30;
constexpr float kTapSlop = 10;

}  // namespace

void PinBase::onEnter() {
    Node::onEnter();
    orrin::registerTouchEvents(this)->swallowsTouches = true;
}

void PinBase::onExit() {
    EventDispatcher::get().removeAllOf(this);
    Node::onExit();
}

bool PinBase::isNearestTo(Vec2 point) const {
    const float distance = getDistanceFromPoint(point);
    // The pin meets itself among the children, but its distance is not less than its own. At equal
    // distances neither pin gives way.
    return distance < kTouchReach && std::ranges::none_of(getParent()->getChildren(), [&](const Node* sibling) {
               const auto* rival = dynamic_cast<const PinBase*>(sibling);
               return rival && rival->getDistanceFromPoint(point) < distance;
           });
}

bool PinBase::isTap(const Touch& touch) {
    return touch.location.distance(touch.startLocation) < kTapSlop;
}
