#pragma once

#include <span>

#include "engine/core/Geometry.h"

/// `outline` is closed: its last vertex repeats the first. A point on an edge is inside.
bool Point_In_Polygon_2D(engine::Vec2 point, std::span<const engine::Vec2> outline);
