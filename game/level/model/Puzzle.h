#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/level/model/BezierCurve.h"

// All places are design pixels from the level's lower left corner.

/// Bonus levels are called "boss" in folder names, server paths and stored keys.
enum class PuzzleType { kNormal, kBonus, kStage, kChallenge };

/// A ball of this radius or more is a big one, which a spike splits into `kBallsPerBigBall`.
constexpr float kBigBallRadius = 40;
constexpr int kBallsPerBigBall = 10;
/// A group's balls are born in a knot this far at most from its place, in x and in y, and so are the pieces of a big
/// ball around it as it splits.
constexpr float kBallSpread = 20;

/// The one rule by which a ball is made big: the level scene asks it of each radius that it draws, and the bounds of a
/// level ask it of the largest radius that a group can draw.
constexpr bool isBigBallRadius(float radius) {
    return radius >= kBigBallRadius;
}

struct BallData {
    engine::Vec2 position;
    int count = 0;
    bool colored = false;
    float minRadius = 0;
    float maxRadius = 0;

    bool operator==(const BallData&) const = default;
};

/// A pin is pulled towards its head. A press pin has its button there.
struct PinData {
    engine::Vec2 head;
    engine::Vec2 tail;

    bool operator==(const PinData&) const = default;
};

struct PressPinData {
    PinData pin;
    bool extended = false;

    bool operator==(const PressPinData&) const = default;
};

/// The field lies to the left of the way from head to tail. Red pushes, blue pulls.
struct MagnetData {
    PinData pin;
    bool red = false;

    bool operator==(const MagnetData&) const = default;
};

/// All that a level map stores.
struct PuzzleContent {
    std::vector<BezierCurve> curves;
    std::vector<BallData> balls;
    std::vector<PinData> pins;
    std::vector<PressPinData> pressPins;
    std::vector<engine::Vec2> bombs;
    std::vector<engine::Vec2> spikes;
    std::vector<MagnetData> magnets;
    int stepLimit = 0;  ///< 0 or less for none.
    float splitRadiusMin = 7;
    float splitRadiusMax = 12;
    engine::Vec2 bowlPosition;
    engine::Size designSize{750, 1334};
    /// False when the map held a number that is not finite, or too large for a float: read, it would have kept its
    /// default and put the thing at the corner, so such a level is not played.
    bool numbersFinite = true;

    bool operator==(const PuzzleContent&) const = default;
};

/// One level: its content, and the identity that whoever loads it gives it.
class Puzzle : public engine::Ref, public PuzzleContent {
public:
    Puzzle() = default;
    /// Copies the content only.
    Puzzle(const Puzzle& other) : engine::Ref(), PuzzleContent(other) {}

    /// The kind's word in analytics.
    std::string getCatalog() const;
    int getNumOfBalls() const;
    /// Once every big ball has split, counting a group as big by its `minRadius`.
    int getNumOfBrokenBalls() const;
    /// The most that the level can hold once every big ball has split: each ball of a group that can draw a big radius
    /// counts `kBallsPerBigBall`, as the level scene counts a ball that it draws big. What the bounds count.
    int getMostBallsOnceSplit() const;
    /// False for a level without balls, or one that breaks a bound of `level_bounds`.
    bool isPlayable() const;

    int index = 0;  ///< The level that was asked for. All stages of a level carry its classic index.
    int id = 0;     ///< Its id in the package, or the A/B test's.
    int stageIndex = 0;
    int stageCount = 4;
    PuzzleType kind = PuzzleType::kNormal;
};

/// Never fails: what cannot be read keeps its default. The level is autoreleased.
Puzzle* loadPuzzleFromJson(const engine::Json& map, PuzzleType kind, int index, int id);

void from_json(const engine::Json& map, Puzzle& puzzle);
void from_json(const engine::Json& map, BallData& group);
void from_json(const engine::Json& map, PinData& pin);
void from_json(const engine::Json& map, PressPinData& pressPin);
void from_json(const engine::Json& map, MagnetData& magnet);
void to_json(engine::Json& map, const Puzzle& puzzle);
void to_json(engine::Json& map, const BallData& group);
void to_json(engine::Json& map, const PinData& pin);
void to_json(engine::Json& map, const PressPinData& pressPin);
void to_json(engine::Json& map, const MagnetData& magnet);
