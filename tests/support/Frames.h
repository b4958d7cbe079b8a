#pragma once

#include "engine/scene/Scene.h"

namespace test {

constexpr float kFrameSeconds = 1.0f / 60;

/// Gives the director a 750 x 1334 view on a virtual clock, unless it has one, and runs `scene` (or an empty one).
engine::Scene* showScene(engine::Scene* scene = nullptr);

/// Runs frames without drawing. Background work and requests settle after each.
void runFrames(int count = 1);
void runSeconds(float seconds);

/// Presses and releases at a point in design pixels, through the ordinary dispatch, a frame apart.
void tapAt(engine::Vec2 point);
void tap(const engine::Node* node);

}  // namespace test
