#include "game/level/model/LevelBounds.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Format.h"
#include "game/level/model/Puzzle.h"

using namespace engine;

namespace level_bounds {
namespace {

struct Count {
    const char* what;
    std::size_t count;
    int most;
};

int64_t countWallPoints(const PuzzleContent& level) {
    return std::accumulate(level.curves.begin(), level.curves.end(), int64_t{0},
                           [](int64_t sum, const BezierCurve& curve) { return sum + std::ssize(curve.points); });
}

std::string findCountBreach(const Puzzle& level) {
    const Count counts[] = {
        {"ball groups", level.balls.size(), kMaxBallGroups},
        {"pins", level.pins.size(), kMaxPins},
        {"press pins", level.pressPins.size(), kMaxPressPins},
        {"magnets", level.magnets.size(), kMaxMagnets},
        {"bombs", level.bombs.size(), kMaxBombs},
        {"spikes", level.spikes.size(), kMaxSpikes},
        {"walls", level.curves.size(), kMaxWalls},
        {"wall points", static_cast<std::size_t>(countWallPoints(level)), kMaxWallPoints},
        {"balls", static_cast<std::size_t>(level.getNumOfBalls()), kMaxBalls},
        {"balls once split", static_cast<std::size_t>(level.getMostBallsOnceSplit()), kMaxBalls},
    };
    for (const auto& [what, count, most] : counts) {
        if (count > static_cast<std::size_t>(most)) return format("%zu %s, more than %d", count, what, most);
    }
    return level.getNumOfBalls() > 0 ? "" : "no balls";
}

bool isBallRadius(float radius) {
    return radius >= kMinBallRadius && radius <= kMaxBallRadius;
}

/// A group of no balls makes no body, so its radii do not matter.
std::string findRadiusBreach(const Puzzle& level) {
    const bool splitsSoundly = isBallRadius(level.splitRadiusMin) && isBallRadius(level.splitRadiusMax);
    for (const BallData& group : level.balls) {
        if (group.count <= 0) continue;
        const bool maySplit = isBigBallRadius(std::max(group.minRadius, group.maxRadius));
        if (!isBallRadius(group.minRadius) || !isBallRadius(group.maxRadius) || (maySplit && !splitsSoundly)) {
            return format("a ball radius outside %g to %g", kMinBallRadius, kMaxBallRadius);
        }
    }
    return "";
}

class Frame {
public:
    explicit Frame(Size size) : _size(size) {}

    /// False for a point that is not a number, too.
    bool holds(Vec2 point) const {
        return point.x >= 0 && point.x <= _size.width && point.y >= 0 && point.y <= _size.height;
    }
    bool holds(const PinData& rod) const { return holds(rod.head) && holds(rod.tail); }
    bool holds(const BallData& group) const { return holds(group.position); }
    bool holds(const PressPinData& pressPin) const { return holds(pressPin.pin); }
    bool holds(const MagnetData& magnet) const { return holds(magnet.pin); }
    bool holds(const BezierCurve& curve) const {
        return std::ranges::all_of(curve.points, [this](Vec2 point) { return holds(point); });
    }

    template <class Records>
    bool holdsAll(const Records& records) const {
        return std::ranges::all_of(records, [this](const auto& each) { return holds(each); });
    }

private:
    Size _size;
};

std::string findPlaceBreach(const Puzzle& level) {
    const Size size = level.designSize;
    // Written so that a size that is not a number fails too.
    if (!(size.width > 0 && size.width <= kMaxWidth && size.height > 0 && size.height <= kMaxHeight)) {
        return format("a size of %g x %g, outside 0 to %g x %g", size.width, size.height, kMaxWidth, kMaxHeight);
    }
    const Frame frame(size);
    const bool inside = frame.holds(level.bowlPosition) && frame.holdsAll(level.curves) &&
                        frame.holdsAll(level.balls) && frame.holdsAll(level.pins) && frame.holdsAll(level.pressPins) &&
                        frame.holdsAll(level.magnets) && frame.holdsAll(level.bombs) && frame.holdsAll(level.spikes);
    return inside ? "" : "a place outside the level";
}

/// A group's balls as the physics may come to hold them: once every ball that may be drawn big has split, each as
/// large as any of them can be, in the square around the group's place in which they are born.
struct Crowd {
    Vec2 place;
    float reach;  ///< From the place to the farthest edge of a ball, in x and in y.
    int64_t balls;
    /// Of the squares around the balls, in square design pixels: the room that they take in a heap.
    double area;

    explicit Crowd(const Puzzle& level, const BallData& group) : place(group.position) {
        const float largest = std::max(group.minRadius, group.maxRadius);
        const bool maySplit = isBigBallRadius(largest);
        const float piece = std::max(level.splitRadiusMin, level.splitRadiusMax);
        balls = int64_t{group.count} * (maySplit ? kBallsPerBigBall : 1);
        const float spread = (group.count > 1 ? kBallSpread : 0) + (maySplit ? kBallSpread : 0);
        reach = spread + (maySplit ? std::max(largest, piece) : largest);
        const auto square = [](double radius) { return 4 * radius * radius; };
        // Before the split, or after it, whichever takes more room.
        area = group.count * (maySplit ? std::max(square(largest), kBallsPerBigBall * square(piece)) : square(largest));
    }

    bool mayTouch(const Crowd& other) const {
        const float reaches = reach + other.reach;
        return std::abs(place.x - other.place.x) <= reaches && std::abs(place.y - other.place.y) <= reaches;
    }
};

std::vector<Crowd> crowdsOf(const Puzzle& level) {
    std::vector<Crowd> crowds;
    for (const BallData& group : level.balls) {
        if (group.count > 0) crowds.emplace_back(level, group);
    }
    return crowds;
}

/// Balls born on top of each other cost the physics a contact for each pair until they have pushed apart, so a knot
/// of n balls costs as n² do; the ball count bounds what they cost once they are spread.
std::string findKnotBreach(const Puzzle& level) {
    const std::vector<Crowd> crowds = crowdsOf(level);
    int64_t pairs = 0;
    for (size_t i = 0; i < crowds.size(); ++i) {
        pairs += crowds[i].balls * (crowds[i].balls - 1) / 2;
        for (size_t j = i + 1; j < crowds.size(); ++j) {
            if (crowds[i].mayTouch(crowds[j])) pairs += crowds[i].balls * crowds[j].balls;
        }
    }
    if (pairs <= kMaxBallPairsBornNear) return "";
    return format("%lld pairs of balls born within reach, more than %lld", static_cast<long long>(pairs),
                  static_cast<long long>(kMaxBallPairsBornNear));
}

/// Balls that need more room than they are given stay pressed into each other, each against many.
std::string findRoomBreach(const Puzzle& level) {
    double area = 0;
    for (const Crowd& crowd : crowdsOf(level)) area += crowd.area;
    if (area <= kMaxBallArea) return "";
    return format("balls of %.0f square pixels, more than %.0f", area, kMaxBallArea);
}

std::string findNumberBreach(const Puzzle& level) {
    return level.numbersFinite ? "" : "a number that is not finite";
}

}  // namespace

std::string findShapeBreach(const Puzzle& level) {
    for (const auto find : {findNumberBreach, findCountBreach, findRadiusBreach, findPlaceBreach}) {
        if (std::string breach = find(level); !breach.empty()) return breach;
    }
    return "";
}

std::string findCostBreach(const Puzzle& level) {
    for (const auto find : {findKnotBreach, findRoomBreach}) {
        if (std::string breach = find(level); !breach.empty()) return breach;
    }
    return "";
}

std::string findBreach(const Puzzle& level) {
    std::string breach = findShapeBreach(level);
    return breach.empty() ? findCostBreach(level) : breach;
}

}  // namespace level_bounds
