#pragma once

#include <string>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace engine {
class Animation;
}

namespace orrin {

/// A repeat count that never runs out.
constexpr int kForever = -1;
constexpr int kBeatActionTag = 888;
constexpr int kShakeScreenActionTag = 28;

/// Repeats `times` times, or without end when that is negative.
engine::ActionInterval* repeatTimes(engine::Action* action, int times);

/// There and back without end; `duration` is one way.
engine::ActionInterval* flutterAction(float duration, engine::Vec2 distance);
engine::ActionInterval* shakeAction(float duration, float angle);

/// Two heartbeats of a node whose scale at rest is `scale`, then a pause.
engine::ActionInterval* doubleBeatAction(float scale, float pause);

/// Shakes the running scene, 0.12 s a time. A new shake replaces the one under way.
void shakeScreen(float delay, int repeatCount, engine::Vec2 offset);

/// The sprite frames named by `format` (one "%d") from `first` to `last`. Frames that are not loaded are left out.
engine::Animation* createAnimation(const std::string& format, int first, int last, float delayPerFrame);

}  // namespace orrin

/// After `delay`, groups of `beatCount` pulses with `gap` seconds after each group. `node` may be null.
void runBeatAnim(engine::Node* node, float delay, float gap, int beatCount, int repeatCount);
