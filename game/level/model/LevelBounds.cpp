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

std::string findNumberBreach(const Puzzle& level) {
    return level.numbersFinite ? "" : "a number that is not finite";
}

}  // namespace

std::string findBreach(const Puzzle& level) {
    for (const auto find : {findNumberBreach, findCountBreach, findRadiusBreach, findPlaceBreach}) {
        if (std::string breach = find(level); !breach.empty()) return breach;
    }
    return "";
}

}  // namespace level_bounds
