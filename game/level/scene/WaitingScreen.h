#pragma once

#include "engine/render/LayerColor.h"

/// Covers a level scene that has no level to show, until something replaces the scene.
class WaitingScreen : public engine::LayerColor {
public:
    static constexpr int kZOrder = 100;

    bool init();
};
