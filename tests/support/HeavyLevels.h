#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "game/level/model/LevelBounds.h"
#include "tests/support/LevelSketch.h"

/// The levels that cost the physics the most of all that keep the bounds, each with a twin that is one step past
/// them. Every ball stays in a closed box, so that none leaves the level and the physics keeps all of them.
namespace test::heavy {

struct HeavyLevel {
    std::string name;
    engine::RefPtr<Puzzle> level;
};

inline engine::RefPtr<Puzzle> closedBox() {
    const auto puzzle = engine::makeRef<Puzzle>();
    puzzle->index = 5;
    puzzle->bowlPosition = sketch::kBowl;
    puzzle->curves = {sketch::wall({{30, 1290}, {30, 360}, {720, 360}, {720, 1290}, {30, 1290}})};
    return puzzle;
}

/// The most balls that one knot can hold, whose pairs are n (n - 1) / 2.
inline int mostInAKnot() {
    const auto pairs = static_cast<double>(level_bounds::kMaxBallPairsBornNear);
    return static_cast<int>(std::floor((1 + std::sqrt(1 + 8 * pairs)) / 2));
}

/// The radius of `balls` balls that take all the room, or a hair less.
inline float radiusToFill(double balls) {
    return static_cast<float>(std::sqrt(level_bounds::kMaxBallArea / balls) / 2 * 0.9999);
}

/// One knot of balls as large as the room lets them be, and not big.
inline engine::RefPtr<Puzzle> knot(int more = 0) {
    auto puzzle = closedBox();
    const int balls = mostInAKnot();
    const float radius = std::min(std::nextafter(kBigBallRadius, 0.f), radiusToFill(balls));
    puzzle->balls = {{{375, 700}, balls + more, true, radius, radius}};
    return puzzle;
}

/// Big balls born on a spike, which split as they are born: their pieces make as large a knot as the bound allows.
inline engine::RefPtr<Puzzle> splitKnot(int more = 0) {
    auto puzzle = closedBox();
    const int balls = mostInAKnot() / kBallsPerBigBall + more;
    puzzle->balls = {{{375, 700}, balls, true, kBigBallRadius, kBigBallRadius}};
    puzzle->spikes = {{375, 700}};
    return puzzle;
}

/// The most balls, as large as the room lets them be, in knots that do not touch: they fall into one heap.
inline engine::RefPtr<Puzzle> heap(float grow = 1) {
    auto puzzle = closedBox();
    constexpr int kGroups = 50;
    constexpr int kColumns = 10;
    const int each = level_bounds::kMaxBalls / kGroups;
    const float largest = radiusToFill(level_bounds::kMaxBalls) * grow;
    for (int group = 0; group < kGroups; ++group) {
        const engine::Vec2 place{96 + 62.f * static_cast<float>(group % kColumns), 950 + 62.f * (group / kColumns)};
        puzzle->balls.push_back({place, each, true, largest, largest});
    }
    return puzzle;
}

/// The largest ball there can be, on a heap of the most balls of the smallest size: the weight of a ball grows with
/// its area, and a heap pressed by one many times heavier than its balls sinks into itself.
inline engine::RefPtr<Puzzle> giant(float grow = 1) {
    auto puzzle = heap();
    puzzle->balls.pop_back();
    for (BallData& group : puzzle->balls) group.minRadius = group.maxRadius = level_bounds::kMinBallRadius;
    double room = level_bounds::kMaxBallArea;
    for (const BallData& group : puzzle->balls) room -= 4.0 * group.maxRadius * group.maxRadius * group.count;
    const float radius = std::min(level_bounds::kMaxBallRadius, static_cast<float>(std::sqrt(room) / 2)) * grow;
    // Beneath the knots, out of their reach.
    for (size_t group = 0; group < puzzle->balls.size(); ++group) {
        puzzle->balls[group].position.y = 1040 + 52.f * static_cast<float>(group / 10);
    }
    puzzle->balls.push_back({{375, 380 + radius}, 1, true, radius, radius});
    return puzzle;
}

/// The heap, on a floor of as many wall points as are left, each piece a pixel long: a ball lying on it would touch
/// dozens of the links of its body, were they not a pixel long at least.
inline engine::RefPtr<Puzzle> fineFloor(int more = 0) {
    auto puzzle = heap();
    const auto points = static_cast<int>(puzzle->curves.front().points.size());
    const int pieces = (level_bounds::kMaxWallPoints - points - 1) / 3 + more;
    std::vector<engine::Vec2> corners;
    for (int piece = 0; piece <= pieces; ++piece) corners.push_back({40 + 670.f * piece / pieces, 380});
    puzzle->curves.push_back(sketch::wall(corners));
    return puzzle;
}

/// As a level file or a package holds it.
inline engine::Json mapOf(const Puzzle& level) {
    engine::Json map;
    to_json(map, level);
    return map;
}

/// Every one at the bounds, then one step past them.
inline std::vector<HeavyLevel> atTheBounds() {
    return {
        {"knot", knot()}, {"splitKnot", splitKnot()}, {"heap", heap()}, {"giant", giant()}, {"fineFloor", fineFloor()}};
}
inline std::vector<HeavyLevel> pastTheBounds() {
    return {{"knot", knot(1)},
            {"splitKnot", splitKnot(1)},
            {"heap", heap(1.001f)},
            {"giant", giant(1.01f)},
            {"fineFloor", fineFloor(1)}};
}

}  // namespace test::heavy
