#pragma once

#include "engine/scene/Scene.h"

namespace test {

constexpr float kFrameSeconds = 1.0f / 60;

/// Gives the director a 750 x 1334 view on a virtual clock, unless it has one, and runs `scene` (or an empty one).
engine::Scene* showScene(engine::Scene* scene = nullptr);

/// Runs frames without drawing. Background work and requests settle after each.
void runFrames(int count = 1);
void runSeconds(float seconds);

/// While one lives, pictures are decoded ahead and screens wait for them, as in a program that draws to a screen.
class OnScreen {
public:
    OnScreen();
    ~OnScreen();
    OnScreen(const OnScreen&) = delete;
    OnScreen& operator=(const OnScreen&) = delete;
};
/// Runs frames and draws each offscreen as a screen does: with its budget for uploads, waiting for no picture. False
/// when a frame could not be drawn.
[[nodiscard]] bool drawFrames(int count = 1);
/// As `drawFrames`, on the slowest screen: each frame makes one step of the uploads, whatever time that takes. So the
/// frames that pictures take to come, once decoded, are the same on an idle machine and on a loaded one.
[[nodiscard]] bool drawFramesStepByStep(int count = 1);

/// Presses and releases at a point in design pixels, through the ordinary dispatch, a frame apart.
void tapAt(engine::Vec2 point);
void tap(const engine::Node* node);

}  // namespace test
