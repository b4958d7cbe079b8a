/*
 * Builds the instant and timed actions that change a node. The factories store only their
 * parameters; a timed action reads the node's starting state when it starts, through a function
 * that returns the step for that run. Each update then passes its progress to that step, which
 * writes to the node. Steps refer to the node without owning it, so they may run only while it
 * lives. An action can be reversed only if its factory supplied a way to do so.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

class Call final : public ActionInstant {
public:
    explicit Call(std::function<void(Node*)> callback) : _callback(std::move(callback)) {}

    // The copy shares no target or progress, only a copy of the callback, and undoing an arbitrary
    // call is impossible, so reverse() simply calls it again.
    Action* clone() const override { return callWithNode(_callback); }
    Action* reverse() const override { return clone(); }
    void update(float) override { _callback(_target); }

private:
    std::function<void(Node*)> _callback;
};

// Pairs a duration with a function that prepares a run. `_begin` and `_reverse` stay unchanged
// after creation, while `_step` belongs to the current run and is replaced at the next start.
class Tween final : public ActionInterval {
public:
    using Begin = std::function<TweenStep(Node&)>;
    using Reverse = std::function<ActionInterval*()>;

    static ActionInterval* create(double seconds, Begin begin, Reverse reverse = {}) {
        Tween* action = autorelease(makeRef<Tween>());
        action->initWithDuration(seconds);
        action->_begin = std::move(begin);
        action->_reverse = std::move(reverse);
        return action;
    }

    // Passes on `_begin` rather than `_step`, so that the copy measures its own node when it
    // starts.
    ActionInterval* clone() const override { return create(_duration, _begin, _reverse); }
    // Null tells a group that there is no way back: a sequence with one such member has no reverse
    // either.
    ActionInterval* reverse() const override { return _reverse ? _reverse() : nullptr; }

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        // Runs at every start, so a repeated moveBy goes on from where the last pass ended. It
        // must come before the first update, which calls `_step`.
        _step = _begin(*target);
    }
    void update(float progress) override { _step(progress); }

private:
    Begin _begin;
    Reverse _reverse;
    TweenStep _step;
};

/// Moves the node by `offsetAt(progress)` from its start. Whatever else moves it meanwhile shifts the start along.
template <class Path>
TweenStep follow(Node& node, Path offsetAt) {
    // `start` and `last` live in the step from one call to the next. Say the node starts at x = 0
    // and is to go 10: halfway it is put at 5. If something else then pushes it to 8, the next
    // call moves `start` to 3, and the run ends at 13. Two such tweens on one node therefore add
    // up instead of overwriting each other.
    return [&node, offsetAt, start = node.getPosition(), last = node.getPosition()](float t) mutable {
        start += node.getPosition() - last;
        last = start + offsetAt(t);
        node.setPosition(last);
    };
}

TweenStep hop(Node& node, Vec2 offset, float height, int jumps) {
    return follow(node, [=](float t) {
        // The phase runs from 0 to 1 within each jump, and 4 * phase * (1 - phase) is a parabola
        // that peaks at 1 in the middle. With 2 jumps, t = 0.25 gives phase 0.5: full height, a
        // quarter of the way along. At t = 1 the phase is 0, so the node lands exactly on the
        // offset.
        const float phase = std::fmod(t * jumps, 1.0f);
        return offset * t + Vec2(0, height * 4 * phase * (1 - phase));
    });
}

TweenStep glide(Node& node, Vec2 offset) {
    return follow(node, [offset](float t) { return offset * t; });
}

TweenStep curve(Node& node, const BezierConfig& path, Vec2 origin) {
    return follow(node, [=](float t) {
        // A cubic Bezier curve taken relative to its first point, whose own term is therefore zero
        // and left out. At t = 0.5 the weights are 0.375, 0.375 and 0.125.
        const float u = 1 - t;
        return (path.controlPoint1 - origin) * (3 * u * u * t) + (path.controlPoint2 - origin) * (3 * u * t * t) +
               (path.endPosition - origin) * (t * t * t);
    });
}

// Unlike follow(), this writes values worked out from the start alone, so other changes of the
// scale during the run are overwritten.
TweenStep grow(Node& node, Vec2 to) {
    return [&node, from = Vec2(node.getScaleX(), node.getScaleY()), to](float t) {
        const Vec2 scale = mix(from, to, t);
        node.setScale(scale.x, scale.y);
    };
}

TweenStep turn(Node& node, Vec2 by) {
    return [&node, from = Vec2(node.getRotationSkewX(), node.getRotationSkewY()), by](float t) {
        const Vec2 angles = from + by * t;
        node.setRotation(angles.x);
        // Written after setRotation(), so that this is the value that stands for the second angle.
        node.setRotationSkewY(angles.y);
    };
}

// The way from one angle to the other without going round the long side: from 350 to 10 the
// difference is -340, which becomes 20. A single full turn is corrected, so the result is sure to
// stay within half a turn when `to` lies between -180 and 180.
float shortestTurn(float from, float to) {
    const float way = to - std::fmod(from, 360.0f);
    return way > 180 ? way - 360 : way < -180 ? way + 360 : way;
}

uint8_t mixChannel(uint8_t from, uint8_t to, float t) {
    // An easing curve may carry the progress outside 0 to 1: from 0 to 255 at 1.1 gives 280.5,
    // which must be clamped before the cast to a byte.
    return static_cast<uint8_t>(std::lround(std::clamp(mix<float>(from, to, t), 0.0f, 255.0f)));
}

}  // namespace

ActionInstant* callWithNode(std::function<void(Node*)> callback) {
    return autorelease(makeRef<Call>(std::move(callback)));
}

ActionInstant* call(std::function<void()> callback) {
    return callWithNode([callback = std::move(callback)](Node*) {
        // An empty callback is allowed here and makes an action that does nothing.
        if (callback) callback();
    });
}

ActionInstant* place(Vec2 position) {
    return callWithNode([position](Node* node) { node->setPosition(position); });
}

ActionInstant* showSelf() {
    return callWithNode([](Node* node) { node->setVisible(true); });
}

ActionInstant* hideSelf() {
    return callWithNode([](Node* node) { node->setVisible(false); });
}

ActionInstant* removeSelf(bool cleanup) {
    return callWithNode([cleanup](Node* node) { node->removeFromParent(cleanup); });
}

ActionInterval* tween(float seconds, std::function<TweenStep(Node&)> begin) {
    return Tween::create(seconds, std::move(begin));
}

ActionInterval* tweenValue(float seconds, float from, float to, std::function<void(float)> apply) {
    return tween(seconds, [=](Node&) { return [=](float t) { apply(mix(from, to, t)); }; });
}

ActionInterval* delay(float seconds) {
    // The step is empty, as the duration alone does the waiting. The reverse is given so that a
    // sequence with a delay in it can still be reversed.
    return Tween::create(
        seconds, [](Node&) { return [](float) {}; }, [=] { return delay(seconds); });
}

ActionInterval* moveTo(float seconds, Vec2 position) {
    // The offset is measured at the start of the run, not at creation, so earlier steps of a
    // sequence may move the node first.
    return tween(seconds, [=](Node& node) { return glide(node, position - node.getPosition()); });
}

ActionInterval* moveBy(float seconds, Vec2 offset) {
    return Tween::create(
        seconds, [=](Node& node) { return glide(node, offset); }, [=] { return moveBy(seconds, -offset); });
}

ActionInterval* jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return tween(seconds, [=](Node& node) { return hop(node, position - node.getPosition(), height, jumps); });
}

ActionInterval* jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return tween(seconds, [=](Node& node) { return hop(node, offset, height, jumps); });
}

ActionInterval* bezierTo(float seconds, const BezierConfig& inParent) {
    // These points are in the parent's space, so the node's position is subtracted from them. In
    // bezierBy they already count from the start, and the origin is zero.
    return tween(seconds, [=](Node& node) { return curve(node, inParent, node.getPosition()); });
}

ActionInterval* bezierBy(float seconds, const BezierConfig& fromStart) {
    return tween(seconds, [=](Node& node) { return curve(node, fromStart, {}); });
}

ActionInterval* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

ActionInterval* scaleTo(float seconds, float x, float y) {
    return tween(seconds, [=](Node& node) { return grow(node, {x, y}); });
}

ActionInterval* scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

ActionInterval* scaleBy(float seconds, float x, float y) {
    return Tween::create(
        seconds,
        [=](Node& node) {
            // The target is fixed once, at the start: a factor of 2 takes 1.5 to 3, and the
            // reverse, with a factor of 0.5, takes it back to 1.5.
            return grow(node, {node.getScaleX() * x, node.getScaleY() * y});
        },
        [=] { return scaleBy(seconds, 1 / x, 1 / y); });
}

ActionInterval* rotateTo(float seconds, float degrees) {
    return rotateTo(seconds, degrees, degrees);
}

ActionInterval* rotateTo(float seconds, float skewX, float skewY) {
    return tween(seconds, [=](Node& node) {
        return turn(node, {shortestTurn(node.getRotationSkewX(), skewX), shortestTurn(node.getRotationSkewY(), skewY)});
    });
}

ActionInterval* rotateBy(float seconds, float degrees) {
    return rotateBy(seconds, degrees, degrees);
}

ActionInterval* rotateBy(float seconds, float skewX, float skewY) {
    return Tween::create(
        seconds,
        [=](Node& node) {
            // The angles are used as they are, without shortestTurn(), so 720 degrees makes two
            // full turns.
            return turn(node, {skewX, skewY});
        },
        [=] { return rotateBy(seconds, -skewX, -skewY); });
}

ActionInterval* resizeTo(float seconds, Size size) {
    return tween(seconds, [size](Node& node) {
        return [&node, from = node.getContentSize(), size](float t) { node.setContentSize(mix(from, size, t)); };
    });
}

ActionInterval* fadeTo(float seconds, uint8_t opacity) {
    return tween(seconds, [opacity](Node& node) {
        return [&node, from = node.getOpacity(), opacity](float t) { node.setOpacity(mixChannel(from, opacity, t)); };
    });
}

ActionInterval* fadeIn(float seconds) {
    // Begins at the opacity that the node has when the action starts, which need not be 0.
    return fadeTo(seconds, 255);
}

ActionInterval* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

ActionInterval* tintTo(float seconds, Color3B color) {
    return tween(seconds, [to = color](Node& node) {
        return [&node, from = node.getColor(), to](float t) {
            node.setColor({mixChannel(from.r, to.r, t), mixChannel(from.g, to.g, t), mixChannel(from.b, to.b, t)});
        };
    });
}

ActionInterval* blink(float seconds, int times) {
    return tween(seconds, [times](Node& node) {
        return [&node, wasVisible = node.isVisible(), times](float t) {
            // Each blink hides the node for its first half and shows it for the second: with 2
            // blinks it is hidden up to t = 0.25, then visible until 0.5. The end restores the
            // visibility found at the start, so a hidden node ends hidden.
            node.setVisible(t >= 1 ? wasVisible : std::fmod(t * times, 1.0f) > 0.5f);
        };
    });
}

}  // namespace engine
