// The proof that every built-in level can be won, and lost: its recorded plays, by touches in the real scene.

#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "game/level/store/PlayHistory.h"
#include "game/level/store/PuzzlePkg.h"
#include "host/drive/Driver.h"
#include "host/drive/LevelTrial.h"

using namespace engine;
using namespace host;

namespace {

using Moves = std::vector<std::string>;

/// The sanitizers are after faults in the code, which a sample of the levels shows as well as all of them.
#ifdef __SANITIZE_ADDRESS__
constexpr int kStride = 12;
#else
// Plays every level of a batch. The 12 above plays just the last one, where the loop starts: 12,
// then 0, which is below the first.
constexpr int kStride = 1;
#endif

// Classic levels 1 to 3 are checked for their wins alone.
constexpr int kFirstClassicWithALoss = 4;

/// A dozen levels to a test, so that they run side by side.
struct Batch {
    static constexpr int kSize = 12;

    const char* folder;
    PuzzleType kind;
    int first;  ///< Counted from 1.
};

std::vector<Batch> allBatches() {
    const std::pair<Batch, int> packages[] = {{{"classic", PuzzleType::kNormal, 1}, 120},
                                              {{"boss", PuzzleType::kBonus, 1}, 12},
                                              {{"stage", PuzzleType::kStage, 1}, 24},
                                              {{"challenge", PuzzleType::kChallenge, 1}, 24}};
    std::vector<Batch> batches;
    for (auto [batch, count] : packages) {
        // The 120 classic levels give batches from 1, 13 and so on to 109. Each count must be a
        // multiple of kSize, or the last batch would ask for levels beyond the package.
        for (; batch.first <= count; batch.first += Batch::kSize) batches.push_back(batch);
    }
    return batches;
}

Options offline() {
    Options options;
    options.dataDir = files::getWritablePath();
    options.offline = true;
    options.time = 1'800'000'000;
    return options;
}

class BuiltInLevels : public testing::TestWithParam<Batch> {};

TEST_P(BuiltInLevels, AreWonAndLostByTheirRecordedPlays) {
    const auto [folder, kind, first] = GetParam();
    const bool bonus = kind == PuzzleType::kBonus;
    Driver driver(offline());
    PlayHistory history;
    const auto package = makeRef<PuzzlePkg>(kind, history);

    for (int number = first + Batch::kSize - 1; number >= first; number -= kStride) {
        SCOPED_TRACE(format("%s level %d", folder, number));
        const Json source = Json::parse(files::readText(format("%s/%s/%03d.json", LEVEL_SOURCES, folder, number)));
        // The source files are numbered from 1 and the package from 0. The moves come from the
        // source but the map from the package, so it is the packed level that is proved.
        const Puzzle* packed = package->loadPuzzleFromFile(number - 1);
        ASSERT_NE(packed, nullptr);
        const Json map = *packed;

        const auto win = opt<Moves>(source, "win");
        const auto seed = static_cast<uint32_t>(packed->id);
        // The same moves must win three times over. A puzzle with id 7 is played with seeds 7, 14
        // and 21, so a win can't hang on one lucky seed.
        const LevelTrial wins[] = {{win, bonus, seed, false, {}},
                                   {win, bonus, 2 * seed, true, {}},
                                   {win, bonus, 3 * seed, true, {.linger = 2}}};
        for (const LevelTrial& trial : wins) EXPECT_EQ(trial.run(driver, map).outcome, "won") << "seed " << trial.seed;

        // Bonus levels have no loss to replay.
        if (bonus || (kind == PuzzleType::kNormal && number < kFirstClassicWithALoss)) continue;
        const Json& lose = member(source, "lose");
        const LevelTrial slip{opt<Moves>(lose, "moves"), false, 0, false, {}};
        // The level must be lost for the recorded reason; another kind of loss fails too.
        EXPECT_EQ(slip.run(driver, map).outcome, opt(lose, "reason", "a recorded loss"));
    }
}

// The names carry the folder and first level, as in classic_013 for the second classic batch.
INSTANTIATE_TEST_SUITE_P(, BuiltInLevels, testing::ValuesIn(allBatches()),
                         [](const auto& info) { return format("%s_%03d", info.param.folder, info.param.first); });

}  // namespace
