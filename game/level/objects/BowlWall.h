#pragma once

#include "engine/scene/Node.h"

/// Two unseen posts that carry the sides of the truck's bed upwards while the truck sinks under its load.
class BowlWall : public engine::Node {
public:
    bool init(engine::Vec2 offset);
};
