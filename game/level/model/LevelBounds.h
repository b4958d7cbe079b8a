#pragma once

#include <cstddef>
#include <string>

class Puzzle;

/// What one level may hold, wherever its map comes from: a package, an experiment or a file. Each bound is about ten
/// times what the largest built-in level has (in brackets), so that any level a designer makes fits, while a map that
/// would stall the physics or exhaust memory does not. The balls are the exception: the physics' work grows with their
/// heap, so they have five times, and a level at every bound still steps in about a frame (docs/levels.md).
namespace level_bounds {

constexpr int kMaxBallGroups = 50;    // [5]
constexpr int kMaxBalls = 1200;       // [240], also once every ball that may be drawn big has split
constexpr int kMaxPins = 100;         // [10]
constexpr int kMaxPressPins = 20;     // [2]
constexpr int kMaxMagnets = 20;       // [2]
constexpr int kMaxBombs = 40;         // [4]
constexpr int kMaxSpikes = 100;       // [10]
constexpr int kMaxWalls = 40;         // [4]
constexpr int kMaxWallPoints = 2000;  // [204], of all walls together
constexpr float kMaxWidth = 7500;     // [750], in design pixels
constexpr float kMaxHeight = 20000;   // [2144]
/// [8] A ball without a size has no mass, which the physics cannot take; and a heap of specks in the truck, where a
/// ball is given a radius of 3 or more, costs the physics many times what a heap of balls does.
constexpr float kMinBallRadius = 5;
constexpr float kMaxBallRadius = 375;  // [52] Half the width of the screen.
/// A level's MessagePack map, before it is read [2449]. One at every bound above takes less.
constexpr std::size_t kMaxMapBytes = 64u << 10;

/// Why the level breaks a bound, such as "1000000 pins, more than 100"; empty when it keeps them all. Every number of
/// its map must be finite, and every place inside the level, from (0, 0) to its design size.
std::string findBreach(const Puzzle& level);

}  // namespace level_bounds
