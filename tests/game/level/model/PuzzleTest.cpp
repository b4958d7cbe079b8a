#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/io/Json.h"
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
    EXPECT_EQ(puzzle->getNumOfBrokenBalls(), 34);
    EXPECT_EQ(puzzle->getCatalog(), "bonus");

    const Puzzle copy = *puzzle;
    EXPECT_EQ(copy.kind, PuzzleType::kNormal);
    EXPECT_EQ(copy.index, 0);

    const Json written = *tryParseMsgPack(toMsgPack(*puzzle));
    EXPECT_EQ(written.size(), 12u);
    EXPECT_TRUE(*loadPuzzleFromJson(written, PuzzleType::kNormal, 0, 0) == copy);
    from_json(written, *puzzle);
    EXPECT_TRUE(*puzzle == copy) << "reading twice must not double the lists";
}

TEST(Puzzle, ReadsEachKeyByItself) {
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
    EXPECT_TRUE(playsWith({2000}));
    EXPECT_FALSE(playsWith({}));
    EXPECT_FALSE(playsWith({2001}));
    EXPECT_FALSE(playsWith({9000, -8999}));
    EXPECT_FALSE(playsWith({2147483647, 2147483647, 3}));
}

TEST(Puzzle, IsNotPlayableWithSizesThatWouldBringTheGameDown) {
    EXPECT_TRUE(load(R"({"b": [{"n": 1, "min": 9, "max": 12}, {"n": 0}], "bbmin": 0})")->isPlayable());
    for (const char* map : {R"({"b": [{"n": 1}]})", R"({"b": [{"n": 1, "min": 9, "max": 1e20}]})",
                            R"({"b": [{"n": 1, "min": 9, "max": 45}], "bbmin": 0})",
                            R"({"b": [{"n": 1, "min": 9, "max": 12}], "sz": [750, 1e12]})",
                            R"({"b": [{"n": 1, "min": 9, "max": 12}], "prsp": [{"p": {"t": [1e12, 0]}}]})"}) {
        EXPECT_FALSE(load(map)->isPlayable()) << map;
    }
}

TEST(Puzzle, ReadsDamagedMapsWithoutThrowing) {
    random::seed(1);
    const Bytes whole = toMsgPack(Json::parse(kFullMap));
    for (int round = 0; round < 3000; ++round) {
        Bytes damaged = whole;
        damaged[random::integer(0, static_cast<int>(whole.size()) - 1)] = static_cast<uint8_t>(random::integer(0, 255));
        const Json map = tryParseMsgPack(damaged).value_or(Json());
        ASSERT_GE(loadPuzzleFromJson(map, PuzzleType::kNormal, 0, 0)->getNumOfBrokenBalls(), 0);
    }
}

}  // namespace
