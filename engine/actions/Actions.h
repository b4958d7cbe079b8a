#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

/// The ready-made actions. All are autoreleased, and read the node's starting state when their turn comes:
///
///     node->runAction(sequence(eased(scaleTo(0.3f, 1), ease::backOut), delay(1), fadeOut(0.2f), removeSelf()));
namespace engine {

// Instant

ActionInstant* call(std::function<void()> callback);
ActionInstant* callWithNode(std::function<void(Node*)> callback);
ActionInstant* place(Vec2 position);
ActionInstant* showSelf();
ActionInstant* hideSelf();
ActionInstant* removeSelf(bool cleanup = true);

// Over time. Moves that run together on one node add up.

ActionInterval* delay(float seconds);
ActionInterval* moveTo(float seconds, Vec2 position);
ActionInterval* moveBy(float seconds, Vec2 offset);
ActionInterval* jumpTo(float seconds, Vec2 position, float height, int jumps);
ActionInterval* jumpBy(float seconds, Vec2 offset, float height, int jumps);

/// A cubic curve that starts where the node is.
struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint1;
    Vec2 controlPoint2;
};
ActionInterval* bezierTo(float seconds, const BezierConfig& inParent);
ActionInterval* bezierBy(float seconds, const BezierConfig& fromStart);

ActionInterval* scaleTo(float seconds, float scale);
ActionInterval* scaleTo(float seconds, float x, float y);
ActionInterval* scaleBy(float seconds, float factor);
ActionInterval* scaleBy(float seconds, float x, float y);
/// Takes the short way round. The two-angle forms turn skew X and skew Y apart.
ActionInterval* rotateTo(float seconds, float degrees);
ActionInterval* rotateTo(float seconds, float skewX, float skewY);
ActionInterval* rotateBy(float seconds, float degrees);
ActionInterval* rotateBy(float seconds, float skewX, float skewY);
ActionInterval* resizeTo(float seconds, Size size);
ActionInterval* fadeTo(float seconds, uint8_t opacity);
ActionInterval* fadeIn(float seconds);
ActionInterval* fadeOut(float seconds);
ActionInterval* tintTo(float seconds, Color3B color);
ActionInterval* blink(float seconds, int times);

/// Reports a number as it goes from `from` to `to`.
ActionInterval* tweenValue(float seconds, float from, float to, std::function<void(float)> apply);

/// The general form: `begin` looks at the node when the action starts and answers what to do at each progress.
using TweenStep = std::function<void(float progress)>;
ActionInterval* tween(float seconds, std::function<TweenStep(Node&)> begin);

// Groups and wrappers. Null members are left out, and wrapping null gives null.

ActionInterval* sequence(const std::vector<Action*>& actions);
ActionInterval* spawn(const std::vector<Action*>& actions);

template <class... Rest>
ActionInterval* sequence(Action* first, Rest... rest) {
    return sequence(std::vector<Action*>{first, rest...});
}
template <class... Rest>
ActionInterval* spawn(Action* first, Rest... rest) {
    return spawn(std::vector<Action*>{first, rest...});
}

/// An action that takes no time repeats sixty times a second.
ActionInterval* repeat(Action* action, uint32_t times);
ActionInterval* repeatForever(Action* action);
ActionInterval* eased(ActionInterval* action, ease::Curve curve);
/// Runs `action` on another node than the one that runs the whole.
ActionInterval* targeted(Node* node, Action* action);

}  // namespace engine
