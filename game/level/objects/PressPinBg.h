#pragma once

#include "engine/scene/Node.h"

/// The dashed line under a press pin, which shows how far the rod will reach.
class PressPinBg : public engine::Node {
public:
    bool init(engine::Vec2 head, engine::Vec2 tail);
};
