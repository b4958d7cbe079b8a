#pragma once

#include "engine/scene/Node.h"

/// The parent of a level's walls. It draws them picture by picture instead of wall by wall, so that any number of walls
/// take four draw calls, no wall's shadow falls on another, and a wall that ends on another tucks its cap under it.
class WallLayer : public engine::Node {
public:
    bool init();
    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;
};
