/*
 * Checks how a puzzle is read from a JSON map, written back, and judged playable or not. A map
 * goes through the loader, which makes do with missing or malformed values, and the bounds then
 * decide whether the result can be played. Most tests therefore start from a map that is accepted
 * and change one thing in it. Where the reason for a refusal matters, the text of the breach is
 * compared as well.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Random.h"
#include "engine/io/Json.h"
#include "game/level/model/LevelBounds.h"
#include "game/level/model/Puzzle.h"

using namespace engine;

namespace {

const char* const kFullMap = R"({
    "c": [{"pts": [[0, 0], [1, 1], [2, 1], [3, 0]]}],
    "b": [{"p": [5, 6], "n": 3, "color": true, "min": 40, "max": 50}, {"p": [7, 8], "n": 4, "min": 39.9, "max": 60}],
    "p": [{"h": [1, 2], "t": [3, 4]}], "prsp": [{"p": {"h": [5, 6], "t": [7, 8]}, "o": true}],
    "mag": [{"p": {"h": [9, 8], "t": [7, 6]}, "r": true}], "bomb": [[10, 20]], "stab": [[30, 40]],
    "bp": [375, 190], "sz": [750, 2000], "stp": 4, "bbmin": 8, "bbmax": 9})";

Puzzle* load(const char* text) {
    return loadPuzzleFromJson(Json::parse(text), PuzzleType::kBonus, 7, 42);
}

TEST(Puzzle, SurvivesBeingWrittenReadAgainAndCopied) {
    Puzzle* puzzle = load(kFullMap);
    EXPECT_EQ(puzzle->pressPins, (std::vector<PressPinData>{{{{5, 6}, {7, 8}}, true}}));
    EXPECT_EQ(puzzle->getNumOfBalls(), 7);
    // The smallest radius decides here: the 3 balls from 40 up count ten each, and the 4 from 39.9
    // count once although they may reach 60. That makes 30 + 4.
    EXPECT_EQ(puzzle->getNumOfBrokenBalls(), 34);
    EXPECT_EQ(puzzle->getCatalog(), "bonus");

    // A copy takes over what the map holds but not the kind and index given to the loader, which
    // fall back to their defaults.
    const Puzzle copy = *puzzle;
    EXPECT_EQ(copy.kind, PuzzleType::kNormal);
    EXPECT_EQ(copy.index, 0);

    const Json written = *tryParseMsgPack(toMsgPack(*puzzle));
    // One for each key of the map above; the kind and the index are not written.
    EXPECT_EQ(written.size(), 12u);
    EXPECT_TRUE(*loadPuzzleFromJson(written, PuzzleType::kNormal, 0, 0) == copy);
    from_json(written, *puzzle);
    EXPECT_TRUE(*puzzle == copy) << "reading twice must not double the lists";
}

TEST(Puzzle, ReadsEachKeyByItself) {
    // A value of the wrong type costs only its own key. Lists differ in how they treat a bad
    // entry: the bombs end at the first one, so {30, 40} is lost, while the pins keep an empty pin
    // in its place and read on.
    const Puzzle* puzzle = load(R"({"b": {"n": 1}, "sz": [800], "bp": ["x", 5], "bbmin": true, "stp": 12.9,
        "bomb": [[10, 20, 99], "x", [30, 40]], "p": [7, {"t": [1, 2]}], "mag": [{"r": 1}]})");
    EXPECT_TRUE(puzzle->balls.empty());
    EXPECT_EQ(puzzle->designSize, Size(800, 1334));
    EXPECT_EQ(puzzle->bowlPosition, Vec2());
    EXPECT_EQ(puzzle->splitRadiusMin, 1);
    EXPECT_EQ(puzzle->splitRadiusMax, 12);
    EXPECT_EQ(puzzle->stepLimit, 12);
    EXPECT_EQ(puzzle->bombs, (std::vector<Vec2>{{10, 20}}));
    EXPECT_EQ(puzzle->pins, (std::vector<PinData>{{}, {{}, {1, 2}}}));
    EXPECT_FALSE(puzzle->magnets.at(0).red);
}

TEST(Puzzle, IsPlayableWithSomeBallsButNotTooMany) {
    const auto playsWith = [](std::initializer_list<int> counts) {
        const auto puzzle = makeRef<Puzzle>();
        for (const int count : counts) puzzle->balls.push_back({{}, count, true, 9, 12});
        return puzzle->isPlayable();
    };
    // In knots far enough apart for the physics, of radii from `least` to 3 more.
    const auto spread = [](int balls, float least = 5) {
        const auto puzzle = makeRef<Puzzle>();
        puzzle->designSize = {level_bounds::kMaxWidth, level_bounds::kMaxHeight};
        constexpr int kGroups = level_bounds::kMaxBallGroups;
        for (int group = 0; group < kGroups; ++group) {
            // The remainder goes to the first groups, one ball each: 10 balls in 4 groups would be
            // 3, 3, 2 and 2. The total is thus exactly the number asked for.
            const int count = balls / kGroups + (group < balls % kGroups ? 1 : 0);
            puzzle->balls.push_back({{150.f * static_cast<float>(group + 1), 1000}, count, true, least, least + 3});
        }
        return puzzle;
    };
    constexpr int kMost = level_bounds::kMaxBalls;
    EXPECT_TRUE(spread(kMost)->isPlayable());
    EXPECT_FALSE(spread(kMost + 1)->isPlayable());
    EXPECT_TRUE(playsWith({1}));
    EXPECT_FALSE(playsWith({}));
    // The sum is 1, which would be playable, so a negative count has to be refused by itself.
    EXPECT_FALSE(playsWith({9000, -8999}));
    // In 32 bits this sum would wrap round to 1 and look playable.
    EXPECT_FALSE(playsWith({2147483647, 2147483647, 3}));
    // A group counts ten a ball as soon as its largest radius, which may be drawn, makes a big ball. So many big balls
    // take more room than a level gives them, which the count need not know.
    const auto countBreach = [](const Puzzle& level) {
        // Looks for the message of this one bound, because a level of many big balls may be
        // refused for another reason.
        const std::string breach = level_bounds::findBreach(level);
        return breach.find("balls once split") != std::string::npos;
    };
    // The largest radius is 3 above the least, so the last case only just reaches the size of a
    // big ball. The check after the loop stays 0.01 below it, and there each ball counts once.
    for (const float least : {kBigBallRadius, kBigBallRadius - 0.1f, kBigBallRadius - 3}) {
        EXPECT_FALSE(countBreach(*spread(kMost / kBallsPerBigBall, least))) << least;
        EXPECT_TRUE(countBreach(*spread(kMost / kBallsPerBigBall + 1, least))) << least << ": each splits into ten";
    }
    EXPECT_FALSE(countBreach(*spread(kMost, kBigBallRadius - 3.01f)));
}

TEST(Puzzle, IsNotPlayableWithANumberThatIsNotFinite) {
    const Json ball = {{"p", {100, 100}}, {"n", 1}, {"min", 9}, {"max", 12}};
    const Json pin = {{"h", {100, 200}}, {"t", {300, 200}}};
    // A braced list becomes an object when every item is a pair that starts with a string, and an
    // array otherwise. A list of one record therefore needs braces of its own.
    const Json level = {{"b", {ball}},
                        {"p", {pin}},
                        {"prsp", {{{"p", pin}}}},
                        {"bomb", {{10, 20}}},
                        {"stab", {{1, 2}}},
                        {"sz", {750, 1334}},
                        {"bbmin", 8},
                        {"bbmax", 9},
                        {"bp", {375, 190}},
                        {"c", {{{"pts", {{1, 1}, {2, 2}, {3, 3}, {4, 4}}}}}}};
    // Shows that the level is fine as it stands, so each refusal below comes from the one number
    // that was replaced.
    ASSERT_TRUE(loadPuzzleFromJson(level, PuzzleType::kNormal, 0, 0)->isPlayable());

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // 1e39 and -1e300 are finite as doubles but beyond the range of a float, whose largest value
    // is about 3.4e38. They turn infinite only when they are stored in the puzzle.
    const std::pair<Json::json_pointer, double> spoiled[] = {
        {"/p/0/h/0"_json_pointer, nan},        {"/p/0/t/1"_json_pointer, infinity},
        {"/bomb/0/0"_json_pointer, -infinity}, {"/sz/0"_json_pointer, nan},
        {"/b/0/min"_json_pointer, nan},        {"/bbmax"_json_pointer, infinity},
        {"/prsp/0/p/h/1"_json_pointer, nan},   {"/c/0/pts/2/0"_json_pointer, -infinity},
        {"/stab/0/1"_json_pointer, 1e39},      {"/bp/1"_json_pointer, -1e300},
    };
    for (const auto& [where, number] : spoiled) {
        // Each round spoils a fresh copy. MessagePack can carry NaN and infinity, for which JSON
        // text has no notation.
        Json map = level;
        map[where] = number;
        // As a package carries it.
        const Json read = *tryParseMsgPack(toMsgPack(map));
        EXPECT_EQ(level_bounds::findBreach(*loadPuzzleFromJson(read, PuzzleType::kNormal, 0, 0)),
                  "a number that is not finite")
            << where.to_string() << " " << number;
    }
}

TEST(Puzzle, IsPlayableUpToEachBoundOfWhatALevelHoldsAndNotPastIt) {
    const Json pin = {{"h", {100, 200}}, {"t", {300, 200}}};
    const Json point = {100, 500};
    const Json ball = {{"p", {100, 100}}, {"n", 1}, {"min", 9}, {"max", 12}};
    const Json wall = {{"pts", {point, point, point, point}}};
    struct Case {
        const char* key;
        Json record;
        int most;
    };
    const Case cases[] = {{"b", ball, level_bounds::kMaxBallGroups},
                          {"p", pin, level_bounds::kMaxPins},
                          {"prsp", {{"p", pin}, {"o", true}}, level_bounds::kMaxPressPins},
                          {"mag", {{"p", pin}, {"r", true}}, level_bounds::kMaxMagnets},
                          {"bomb", point, level_bounds::kMaxBombs},
                          {"stab", point, level_bounds::kMaxSpikes},
                          {"c", wall, level_bounds::kMaxWalls},
                          {"pts", point, level_bounds::kMaxWallPoints}};
    for (const auto& [key, record, most] : cases) {
        for (const int count : {most, most + 1}) {
            Json map = {{"b", {ball}}};
            // The parentheses matter: they make an array of that many equal records, where braces
            // would make a list of the two arguments.
            const Json records(static_cast<size_t>(count), record);
            // Points are not a key of the map itself, so they go into a single wall. For the other
            // keys the records become the whole list; with "b" they replace the one ball, which
            // keeps the count exact.
            map[std::string(key) == "pts" ? "c" : key] = std::string(key) == "pts" ? Json{{{"pts", records}}} : records;
            EXPECT_EQ(loadPuzzleFromJson(map, PuzzleType::kNormal, 0, 0)->isPlayable(), count == most)
                << count << " " << key;
        }
    }
}

TEST(Puzzle, IsPlayableOnlyWithEveryPlaceInsideTheLevel) {
    const Json ball = {{"p", {100, 100}}, {"n", 1}, {"min", 9}, {"max", 12}};
    const auto playsWith = [&](const char* key, const Json& value) {
        Json map = {{"b", {ball}}, {"sz", {750, 1334}}};
        // Replaces the ball or the size if the key names one of them, and otherwise adds to a
        // level that is playable without it.
        map[key] = value;
        return loadPuzzleFromJson(map, PuzzleType::kNormal, 0, 0)->isPlayable();
    };
    // The edges belong to the level, so both of its corners are allowed.
    EXPECT_TRUE(playsWith("bomb", {{0, 0}, {750, 1334}}));
    EXPECT_TRUE(playsWith("sz", {level_bounds::kMaxWidth, level_bounds::kMaxHeight}));
    const std::pair<const char*, Json> outside[] = {
        {"bomb", {{-0.5, 10}}},
        {"stab", {{10, 1334.5}}},
        {"bp", {750.5, 10}},
        {"p", {{{"h", {10, 10}}, {"t", {10, -1}}}}},
        {"c", {{{"pts", {{1, 1}, {1, 1}, {1, 1}, {1e9, 1}}}}}},
        {"b", {{{"p", {100, 2000}}, {"n", 1}, {"min", 9}, {"max", 12}}}},
        {"sz", {level_bounds::kMaxWidth + 1, 1334}},
        {"sz", {750, level_bounds::kMaxHeight + 1}},
        {"sz", {0, 1334}},
    };
    for (const auto& [key, value] : outside) EXPECT_FALSE(playsWith(key, value)) << key << " " << value.dump();
}

TEST(Puzzle, ReadsDamagedMapsWithoutThrowing) {
    // A fixed seed damages the same bytes in every run, so a failure can be repeated.
    random::seed(1);
    const Bytes whole = toMsgPack(Json::parse(kFullMap));
    for (int round = 0; round < 3000; ++round) {
        Bytes damaged = whole;
        damaged[random::integer(0, static_cast<int>(whole.size()) - 1)] = static_cast<uint8_t>(random::integer(0, 255));
        // Bytes that no longer parse become a null map, which the loader has to accept too.
        const Json map = tryParseMsgPack(damaged).value_or(Json());
        // A single byte can make a count negative: 0xff in place of the first group's 3 reads as
        // -1, and ten times that plus the other 4 would give -6.
        ASSERT_GE(loadPuzzleFromJson(map, PuzzleType::kNormal, 0, 0)->getNumOfBrokenBalls(), 0);
    }
}

}  // namespace
