#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "game/level/model/LevelBounds.h"
#include "game/level/model/Puzzle.h"

using namespace engine;

namespace {

constexpr int kHeadroom = 5;

template <class Records>
void repeat(Records& records, int times) {
    const Records once = records;
    for (int i = 1; i < times; ++i) records.insert(records.end(), once.begin(), once.end());
}

/// The level with all it holds `times` over, in a frame that many times as large.
RefPtr<Puzzle> fuller(const Puzzle& level, int times) {
    auto full = makeRef<Puzzle>(level);
    repeat(full->curves, times);
    repeat(full->balls, times);
    repeat(full->pins, times);
    repeat(full->pressPins, times);
    repeat(full->magnets, times);
    repeat(full->bombs, times);
    repeat(full->spikes, times);
    full->designSize = full->designSize * static_cast<float>(times);
    return full;
}

TEST(LevelBounds, LeaveRoomForLevelsFiveTimesAsFullAsTheBuiltInOnes) {
    int checked = 0;
    for (const char* package : {"classic", "boss", "stage", "challenge"}) {
        const std::string folder = format("%s/%s/", LEVEL_SOURCES, package);
        for (const std::string& name : files::list(folder)) {
            SCOPED_TRACE(folder + name);
            const Json map = Json::parse(files::readText(folder + name));
            const RefPtr<Puzzle> level = loadPuzzleFromJson(map, PuzzleType::kNormal, 0, 0);
            EXPECT_EQ(level_bounds::findBreach(*level), "");
            EXPECT_EQ(level_bounds::findBreach(*fuller(*level, kHeadroom)), "");
            EXPECT_LE(toMsgPack(map).size() * kHeadroom, level_bounds::kMaxMapBytes);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 180);
}

}  // namespace
