#include "game/city/map/PointInPolygon.h"

using namespace engine;

bool Point_In_Polygon_2D(Vec2 point, std::span<const Vec2> outline) {
    constexpr float kTolerance = 1e-6f;
    bool inside = false;
    for (size_t i = 1; i < outline.size(); ++i) {
        const auto [low, high] = std::minmax(outline[i - 1], outline[i], [](Vec2 a, Vec2 b) { return a.y < b.y; });
        const float side = (high - low).cross(point - low);
        if (std::abs(side) < kTolerance && (point - low).dot(point - high) <= 0) return true;
        // A ray goes to the left. An edge owns only its upper end, so that a vertex on the ray is not counted twice.
        if (low.y < point.y && point.y <= high.y && side < 0) inside = !inside;
    }
    return inside;
}
