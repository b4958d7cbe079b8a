/*
 * Turns a level map into a `Puzzle` and back, and counts its balls under different rules about
 * which are big. Loading reads the content leniently, record by record, and then checks separately
 * whether the map's numbers fit a float. `isPlayable` rests on that flag and on the counts through
 * `level_bounds`, so an unusable map still loads but is refused there.
 */
#include "game/level/model/Puzzle.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <limits>

#include "game/level/model/LevelBounds.h"
#include "game/level/model/MapValues.h"

using namespace engine;

namespace {

template <class Record>
std::vector<Record> readRecords(const Json& map, std::string_view key) {
    std::vector<Record> records;
    // The record is appended with its defaults before it is read, so an element with unreadable
    // fields still takes its place in the list.
    for (const Json& record : optArray(map, key)) from_json(record, records.emplace_back());
    return records;
}

/// The counts come from a file, so their sum is held within an int. `isBig` tells of a group whether its balls count
/// as big ones.
template <class IsBig>
int countBalls(const std::vector<BallData>& groups, int piecesOfABigBall, IsBig isBig) {
    int64_t total = 0;
    for (const BallData& group : groups) {
        // A negative count adds nothing, so it cannot offset another group. Widened before the
        // multiplication: 2,000,000,000 big balls in 10 pieces each are too many for an int, and
        // the sum is cut to `INT_MAX` only at the end.
        total += int64_t{std::max(group.count, 0)} * (isBig(group) ? piecesOfABigBall : 1);
    }
    return static_cast<int>(std::min<int64_t>(total, INT_MAX));
}

// Goes by the smaller radius, unlike `mayDrawBig`. Three balls of 30 to 50 are thus 3 in
// `getNumOfBrokenBalls` but 30 in `getMostBallsOnceSplit`.
bool startsBig(const BallData& group) {
    return isBigBallRadius(group.minRadius);
}

/// A radius is drawn between the two, both included, in either order.
bool mayDrawBig(const BallData& group) {
    return isBigBallRadius(std::max(group.minRadius, group.maxRadius));
}

/// False when the map holds a number that a float cannot hold. Walked without recursion, for a map may nest deeply.
bool holdsOnlyFiniteNumbers(const Json& map) {
    // The pointers lead into the map itself, which must not change during the walk.
    std::vector<const Json*> pending = {&map};
    while (!pending.empty()) {
        const Json& value = *pending.back();
        pending.pop_back();
        // Negated so that NaN, which fails every comparison, is caught as well. 1e300 is finite as
        // a double but fails here. Integers need no check, as each 64-bit one lies within a
        // float's range.
        if (value.is_number_float() && !(std::abs(value.get<double>()) <= std::numeric_limits<float>::max())) {
            return false;
        }
        if (value.is_structured()) {
            for (const Json& each : value) pending.push_back(&each);
        }
    }
    return true;
}

}  // namespace

std::string Puzzle::getCatalog() const {
    constexpr std::array kWords = {"normal", "bonus", "stage", "challenge"};
    // Indexed by the enumerator's value, so the words must keep the order of `PuzzleType`.
    return kWords[static_cast<size_t>(kind)];
}

int Puzzle::getNumOfBalls() const {
    // With one piece for each big ball, the choice of rule makes no difference here.
    return countBalls(balls, 1, startsBig);
}

int Puzzle::getNumOfBrokenBalls() const {
    return countBalls(balls, kBallsPerBigBall, startsBig);
}

int Puzzle::getMostBallsOnceSplit() const {
    return countBalls(balls, kBallsPerBigBall, mayDrawBig);
}

bool Puzzle::isPlayable() const {
    return level_bounds::findBreach(*this).empty();
}

Puzzle* loadPuzzleFromJson(const Json& map, PuzzleType kind, int index, int id) {
    // The map gives the content and the arguments the identity; `stageIndex` and `stageCount` keep
    // their defaults, 0 and 4.
    const auto puzzle = makeRef<Puzzle>();
    from_json(map, *puzzle);
    puzzle->kind = kind;
    puzzle->index = index;
    puzzle->id = id;
    return autorelease(puzzle);
}

// Meant for a fresh puzzle: the lists are replaced, but a number or place that cannot be read
// keeps the value it had.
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
    // Looks at the whole map, including keys that nothing above reads, so a stray 1e300 anywhere
    // clears the flag.
    puzzle.numbersFinite = holdsOnlyFiniteNumbers(map);
}

void to_json(Json& map, const Puzzle& puzzle) {
    // The keys must match those in `from_json`. `numbersFinite` is not written, as each reading
    // works it out anew.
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
    // `opt_to` has no overload for a bool, hence `readField` for the flags.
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
    // Here "p" holds a whole pin with its own "h" and "t", while in a ball group the same key
    // holds a position.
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
