#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchPhase { kBegan, kMoved, kEnded, kCancelled };

/// One finger, in world coordinates. Its id stays the same from landing to lifting.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

using Touches = std::vector<Touch>;

}  // namespace engine
