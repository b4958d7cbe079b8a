#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class Puzzle;

/// What one level may hold, wherever its map comes from: a package, an experiment or a file. Each bound is about ten
/// times what the largest built-in level has (in brackets), so that any level a designer makes fits, while a map that
/// would stall the physics or exhaust memory does not. The balls are the exception: the physics' work grows with their
/// heap, so they have five times, and what they cost it, in knots and in room, twice: the heaviest level within every
/// bound steps in well under a frame (docs/levels.md).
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
/// [2144] A long level opens with a pan from its foot to its top at 500 a second, behind a shield: at 20,000 the player
/// waited 38 s for it to take input, and at 12,000 waits 22.
constexpr float kMaxHeight = 12000;
/// [8] A ball without a size has no mass, which the physics cannot take; and a heap of specks in the truck, where a
/// ball is given a radius of 3 or more, costs the physics many times what a heap of balls does.
constexpr float kMinBallRadius = 5;
/// [52] A ball weighs as its area does, and on a heap of the smallest balls one of the largest presses them into each
/// other: at 300 that took the physics half as long again as at 200.
constexpr float kMaxBallRadius = 200;
/// [7845] Pairs of balls that are born within reach of each other, in one knot or in knots that touch, counting the
/// pieces of a ball that may split as born with it: each costs the physics until they have pushed apart.
constexpr int64_t kMaxBallPairsBornNear = 16000;
/// [104896] The room that the balls take, each as the square around it once every ball that may split has split, or
/// before, whichever is more, in square design pixels: half of a screen, so that they never have to lie in each other.
constexpr double kMaxBallArea = 500000;
/// A level's MessagePack map, before it is read [2449]. One at every bound above takes less.
constexpr std::size_t kMaxMapBytes = 64u << 10;

/// Why the level breaks a bound, such as "1000000 pins, more than 100"; empty when it keeps them all. Every number of
/// its map must be finite, and every place inside the level, from (0, 0) to its design size.
std::string findBreach(const Puzzle& level);
/// The same, of the bounds on what it holds: numbers, counts, radii and places.
std::string findShapeBreach(const Puzzle& level);
/// The same, of the bounds on what its balls cost the physics: their knots and their room. It is sound only for a
/// level within the others.
std::string findCostBreach(const Puzzle& level);

}  // namespace level_bounds
