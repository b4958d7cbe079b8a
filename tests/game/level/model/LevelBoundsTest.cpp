#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "game/level/model/LevelBounds.h"
#include "game/level/model/Puzzle.h"
#include "tests/support/HeavyLevels.h"

using namespace engine;
using testing::HasSubstr;

namespace {

constexpr int kHeadroom = 5;
/// For what the balls cost the physics, whose bounds are set by what it can do in a frame.
constexpr int kCostHeadroom = 2;

Vec2 moved(Vec2 point, Vec2 by) {
    return point + by;
}
PinData moved(PinData pin, Vec2 by) {
    return {pin.head + by, pin.tail + by};
}
BezierCurve moved(BezierCurve curve, Vec2 by) {
    for (Vec2& point : curve.points) point += by;
    return curve;
}
BallData moved(BallData group, Vec2 by) {
    group.position += by;
    return group;
}
PressPinData moved(PressPinData pressPin, Vec2 by) {
    pressPin.pin = moved(pressPin.pin, by);
    return pressPin;
}
MagnetData moved(MagnetData magnet, Vec2 by) {
    magnet.pin = moved(magnet.pin, by);
    return magnet;
}

/// Copies side by side, each a level's width to the right of the one before.
template <class Records>
void repeat(Records& records, int times, float width) {
    const Records once = records;
    for (int i = 1; i < times; ++i) {
        for (const auto& record : once) records.push_back(moved(record, {width * static_cast<float>(i), 0}));
    }
}

/// The level with all it holds `times` over, in a frame that many times as large.
RefPtr<Puzzle> fuller(const Puzzle& level, int times) {
    auto full = makeRef<Puzzle>(level);
    const float width = level.designSize.width;
    repeat(full->curves, times, width);
    repeat(full->balls, times, width);
    repeat(full->pins, times, width);
    repeat(full->pressPins, times, width);
    repeat(full->magnets, times, width);
    repeat(full->bombs, times, width);
    repeat(full->spikes, times, width);
    full->designSize = full->designSize * static_cast<float>(times);
    return full;
}

TEST(LevelBounds, LeaveRoomForLevelsFiveTimesAsFullAsTheBuiltInOnesAndTwiceAsHeavy) {
    int checked = 0;
    for (const char* package : {"classic", "boss", "stage", "challenge"}) {
        const std::string folder = format("%s/%s/", LEVEL_SOURCES, package);
        for (const std::string& name : files::list(folder)) {
            SCOPED_TRACE(folder + name);
            const Json map = Json::parse(files::readText(folder + name));
            const RefPtr<Puzzle> level = loadPuzzleFromJson(map, PuzzleType::kNormal, 0, 0);
            EXPECT_EQ(level_bounds::findBreach(*level), "");
            EXPECT_EQ(level_bounds::findShapeBreach(*fuller(*level, kHeadroom)), "");
            EXPECT_EQ(level_bounds::findCostBreach(*fuller(*level, kCostHeadroom)), "");
            EXPECT_LE(toMsgPack(map).size() * kHeadroom, level_bounds::kMaxMapBytes);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 180);
}

TEST(LevelBounds, KeepTheHeaviestLevelsAndRefuseThemOneStepFurther) {
    for (const auto& [name, level] : test::heavy::atTheBounds())
        EXPECT_EQ(level_bounds::findBreach(*level), "") << name;
    const std::pair<std::string, const char*> refusals[] = {
        {"knot", "pairs of balls born within reach"}, {"splitKnot", "pairs of balls born within reach"},
        {"heap", "square pixels, more than 500000"},  {"giant", "a ball radius outside 5 to 200"},
        {"fineFloor", "wall points, more than 2000"},
    };
    for (const auto& [name, level] : test::heavy::pastTheBounds()) {
        const auto refusal = std::ranges::find(refusals, name, &std::pair<std::string, const char*>::first);
        ASSERT_NE(refusal, std::end(refusals)) << name;
        EXPECT_THAT(level_bounds::findBreach(*level), HasSubstr(refusal->second)) << name;
    }
}

TEST(LevelBounds, CountThePairsOfKnotsThatCanTouchAndTheRoomOfBallsOnceSplit) {
    const auto pairsIn = [](std::vector<BallData> groups, float splitRadius = 12) {
        Puzzle level;
        level.balls = std::move(groups);
        level.splitRadiusMax = splitRadius;
        return level_bounds::findCostBreach(level);
    };
    // 180 balls make 16,110 pairs in one knot; in two knots of 90, 8,010 when the knots are apart, and 16,110 when
    // they can touch: 20 of spread and 10 of radius on each side.
    EXPECT_THAT(pairsIn({{{100, 100}, 180, true, 10, 10}}), HasSubstr("16110 pairs"));
    EXPECT_EQ(pairsIn({{{100, 100}, 90, true, 10, 10}, {{161, 100}, 90, true, 10, 10}}), "");
    EXPECT_THAT(pairsIn({{{100, 100}, 90, true, 10, 10}, {{160, 160}, 90, true, 10, 10}}), HasSubstr("16110 pairs"));
    // A ball that may be drawn big is born as its ten pieces: 18 of them make 180.
    EXPECT_THAT(pairsIn({{{100, 100}, 18, true, 30, 40}}), HasSubstr("16110 pairs"));
    EXPECT_EQ(pairsIn({{{100, 100}, 18, true, 30, 39.9f}}), "");
    // Ten pieces of 80 take more room than one ball of 40: 10 x 160 x 160 for each.
    EXPECT_THAT(pairsIn({{{100, 100}, 2, true, 40, 40}}, 80), HasSubstr("balls of 512000 square pixels"));
    EXPECT_EQ(pairsIn({{{100, 100}, 2, true, 40, 40}}, 79), "");
}

}  // namespace
