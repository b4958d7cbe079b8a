#pragma once

#include "engine/render/Sprite.h"

/// A fixed spike. It splits big balls and sets bombs off.
class Stab : public engine::Sprite {
public:
    bool init();
};
