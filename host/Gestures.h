#pragma once

#include <functional>

#include "engine/input/Touch.h"

/// What a hand does to a phone, for those who have only a mouse or a script. Points are design pixels.
namespace host {

constexpr int kFingers = 10;

void touch(engine::TouchPhase phase, engine::Vec2 point, int finger = 0);

/// Two fingers either side of `centre` move apart until their distance is `factor` times what it was. `afterMove`
/// runs after each of the `moves`.
void pinch(engine::Vec2 centre, float factor, int moves = 1, const std::function<void()>& afterMove = {});

/// One hard jolt, and rest.
void shake();

}  // namespace host
