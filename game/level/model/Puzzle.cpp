#include "game/level/model/Puzzle.h"

#include <algorithm>
#include <array>
#include <climits>

#include "game/level/model/MapValues.h"

using namespace engine;

namespace {

template <class Record>
std::vector<Record> readRecords(const Json& map, std::string_view key) {
    std::vector<Record> records;
    for (const Json& record : optArray(map, key)) from_json(record, records.emplace_back());
    return records;
}

/// The counts come from a file, so their sum is held within an int.
int countBalls(const std::vector<BallData>& groups, int piecesOfABigBall) {
    int64_t total = 0;
    for (const BallData& group : groups) {
        total += int64_t{std::max(group.count, 0)} * (group.minRadius >= kBigBallRadius ? piecesOfABigBall : 1);
    }
    return static_cast<int>(std::min<int64_t>(total, INT_MAX));
}

bool isBallRadius(float radius) {
    constexpr float kSmallest = 1;
    constexpr float kLargest = 375;
    return radius >= kSmallest && radius <= kLargest;
}

/// Far beyond the longest level, yet near enough for the dashes along a press pin to be counted.
bool isWithinReach(Vec2 point) {
    constexpr float kReach = 50'000;
    return std::abs(point.x) <= kReach && std::abs(point.y) <= kReach;
}

bool isWithinReach(const PinData& rod) {
    return isWithinReach(rod.head) && isWithinReach(rod.tail);
}

/// A ball without a size has no mass, which the physics cannot take.
bool hasSoundBalls(const PuzzleContent& level) {
    const bool splitsSoundly = isBallRadius(level.splitRadiusMin) && isBallRadius(level.splitRadiusMax);
    return std::ranges::all_of(level.balls, [&](const BallData& group) {
        const bool maySplit = std::max(group.minRadius, group.maxRadius) >= kBigBallRadius;
        return group.count <= 0 ||
               (isBallRadius(group.minRadius) && isBallRadius(group.maxRadius) && (splitsSoundly || !maySplit));
    });
}

bool liesWithinReach(const PuzzleContent& level) {
    const auto all = [](const auto& records, auto place) {
        return std::ranges::all_of(
            records, [](const auto& each) { return isWithinReach(each); }, place);
    };
    const auto wallIsWithinReach = [&](const BezierCurve& curve) { return all(curve.points, std::identity()); };
    return isWithinReach(level.designSize.toVec2()) && isWithinReach(level.bowlPosition) &&
           std::ranges::all_of(level.curves, wallIsWithinReach) && all(level.balls, &BallData::position) &&
           all(level.pins, std::identity()) && all(level.pressPins, &PressPinData::pin) &&
           all(level.magnets, &MagnetData::pin) && all(level.bombs, std::identity()) &&
           all(level.spikes, std::identity());
}

}  // namespace

std::string Puzzle::getCatalog() const {
    constexpr std::array kWords = {"normal", "bonus", "stage", "challenge"};
    return kWords[static_cast<size_t>(kind)];
}

int Puzzle::getNumOfBalls() const {
    return countBalls(balls, 1);
}

int Puzzle::getNumOfBrokenBalls() const {
    return countBalls(balls, kBallsPerBigBall);
}

bool Puzzle::isPlayable() const {
    const int count = getNumOfBalls();
    return count > 0 && count <= kMaxBalls && hasSoundBalls(*this) && liesWithinReach(*this);
}

Puzzle* loadPuzzleFromJson(const Json& map, PuzzleType kind, int index, int id) {
    const auto puzzle = makeRef<Puzzle>();
    from_json(map, *puzzle);
    puzzle->kind = kind;
    puzzle->index = index;
    puzzle->id = id;
    return autorelease(puzzle);
}

void from_json(const Json& map, Puzzle& puzzle) {
    puzzle.curves = readRecords<BezierCurve>(map, "c");
    puzzle.balls = readRecords<BallData>(map, "b");
    puzzle.pins = readRecords<PinData>(map, "p");
    puzzle.pressPins = readRecords<PressPinData>(map, "prsp");
    puzzle.bombs = readPoints(map, "bomb");
    puzzle.spikes = readPoints(map, "stab");
    puzzle.magnets = readRecords<MagnetData>(map, "mag");
    opt_to(map, "bp", puzzle.bowlPosition);
    opt_to(map, "sz", puzzle.designSize);
    opt_to(map, "stp", puzzle.stepLimit);
    opt_to(map, "bbmin", puzzle.splitRadiusMin);
    opt_to(map, "bbmax", puzzle.splitRadiusMax);
}

void to_json(Json& map, const Puzzle& puzzle) {
    map = {{"c", puzzle.curves},
           {"b", puzzle.balls},
           {"p", puzzle.pins},
           {"prsp", puzzle.pressPins},
           {"bomb", puzzle.bombs},
           {"stab", puzzle.spikes},
           {"mag", puzzle.magnets},
           {"bp", puzzle.bowlPosition},
           {"sz", puzzle.designSize},
           {"stp", puzzle.stepLimit},
           {"bbmin", puzzle.splitRadiusMin},
           {"bbmax", puzzle.splitRadiusMax}};
}

void from_json(const Json& map, BallData& group) {
    opt_to(map, "p", group.position);
    opt_to(map, "n", group.count);
    readField(map, "color", group.colored);
    opt_to(map, "min", group.minRadius);
    opt_to(map, "max", group.maxRadius);
}

void to_json(Json& map, const BallData& group) {
    map = {{"p", group.position},
           {"n", group.count},
           {"color", group.colored},
           {"min", group.minRadius},
           {"max", group.maxRadius}};
}

void from_json(const Json& map, PinData& pin) {
    opt_to(map, "h", pin.head);
    opt_to(map, "t", pin.tail);
}

void to_json(Json& map, const PinData& pin) {
    map = {{"h", pin.head}, {"t", pin.tail}};
}

void from_json(const Json& map, PressPinData& pressPin) {
    from_json(member(map, "p"), pressPin.pin);
    readField(map, "o", pressPin.extended);
}

void to_json(Json& map, const PressPinData& pressPin) {
    map = {{"p", pressPin.pin}, {"o", pressPin.extended}};
}

void from_json(const Json& map, MagnetData& magnet) {
    from_json(member(map, "p"), magnet.pin);
    readField(map, "r", magnet.red);
}

void to_json(Json& map, const MagnetData& magnet) {
    map = {{"p", magnet.pin}, {"r", magnet.red}};
}
