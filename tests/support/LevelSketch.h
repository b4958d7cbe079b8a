#pragma once

#include "game/level/model/Puzzle.h"

/// Pieces for sketching levels in tests and benchmarks.
namespace test::sketch {

constexpr engine::Vec2 kBowl{375, 230};
// The inner faces of the funnel's upright walls are 12 further in.
constexpr float kLeftWall = 170;
constexpr float kRightWall = 580;

inline BezierCurve wall(const std::vector<engine::Vec2>& corners) {
    BezierCurve curve{{corners.front()}};
    for (size_t i = 1; i < corners.size(); ++i) {
        for (float t : {1.f / 3, 2.f / 3, 1.f}) curve.points.push_back(mix(corners[i - 1], corners[i], t));
    }
    return curve;
}

/// Right across the funnel, pulled to the left.
inline PinData shelf(float y) {
    return {{90, y}, {kRightWall, y}};
}

inline BallData colored(engine::Vec2 at, int count = 1, float radius = 10) {
    return {at, count, true, radius, radius};
}

inline BallData gray(engine::Vec2 at, int count = 1) {
    return {at, count, false, 10, 10};
}

/// An empty box with a funnel for a floor, above the truck. It is a classic level past the tutorial.
inline engine::RefPtr<Puzzle> funnel(float top = 1150) {
    const auto puzzle = engine::makeRef<Puzzle>();
    puzzle->index = 5;
    puzzle->id = 77;
    puzzle->bowlPosition = kBowl;
    puzzle->curves = {wall({{285, 345},
                            {285, 420},
                            {kLeftWall, 560},
                            {kLeftWall, top},
                            {kRightWall, top},
                            {kRightWall, 560},
                            {465, 420},
                            {465, 345}})};
    return puzzle;
}

/// Won by pulling its one pin.
inline engine::RefPtr<Puzzle> onePin(int balls = 12) {
    const auto puzzle = funnel();
    puzzle->pins = {shelf(700)};
    puzzle->balls = {colored({375, 820}, balls)};
    return puzzle;
}

}  // namespace test::sketch
