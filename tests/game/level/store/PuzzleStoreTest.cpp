#include "Velko/Classes/services/ABTestingManager.h"
#include "engine/core/Random.h"
#include "game/level/model/LevelBounds.h"
#include "game/level/store/PuzzleStore.h"
#include "game/player/UserData.h"
#include "tests/game/level/store/PackageFixture.h"
#include "tests/support/TestServer.h"

using namespace engine;

namespace {

/// Level i has the id 100 + i when classic, 200 + i when a bonus, 300 + i when a stage and 400 + i when a challenge.
class PuzzleStoreTest : public test::PackageFixture {
protected:
    PuzzleStoreTest() {
        random::seed(1);
        // 90 classic levels, ids 100 to 189 at indices 0 to 89.
        writePackage(assets + "classic/", 1, {range(100, 50), range(150, 40)});
        writePackage(assets + "boss/", 1, {range(200, 3)});
        writePackage(assets + "stage/", 1, {range(300, 4)});
        writePackage(assets + "challenge/", 1, {{400, kBrokenId}});
    }

    // Sets only the keys given, so a second call in a test leaves the earlier ones as they were.
    void configure(std::initializer_list<std::pair<const char*, int>> values) {
        for (const auto& [key, value] : values) java.setConfig(key, value);
    }

    /// As after a relaunch, so that whatever is remembered has been through its file.
    static Puzzle* nextGame() {
        test::runFrames();
        return PuzzleStore().loadNextGame();
    }

    Puzzle* gameAt(int classicIndex) {
        player.updateClassicIndex(classicIndex);
        return nextGame();
    }

    UserData& player = *UserData::shared();
};

TEST_F(PuzzleStoreTest, ABonusLevelIsDueOnceAtEachOfItsIndices) {
    configure({{"bonus_start_index", 5}, {"bonus_interval", 10}});
    EXPECT_EQ(gameAt(4)->id, 104);
    // Starting at 5 with an interval of 10, bonuses are due at 5, 15 and 25.
    EXPECT_EQ(gameAt(5)->id, 200);
    player.setBossIndex(1);
    EXPECT_EQ(gameAt(15)->id, 201);
    player.setBossSkip(true);
    // A skipped bonus gives way to the classic level of the same index.
    EXPECT_EQ(nextGame()->id, 115);
    EXPECT_EQ(gameAt(16)->id, 116);
    // The skip at index 15 doesn't carry over to the next bonus.
    EXPECT_EQ(gameAt(25)->kind, PuzzleType::kBonus);

    // An interval of 0 turns bonuses off, so index 25 gives its classic level.
    configure({{"bonus_interval", 0}});
    EXPECT_EQ(nextGame()->id, 125);
}

TEST_F(PuzzleStoreTest, StagesFollowTheirHeadAndStayTheSameOnARestartPastTheEnd) {
    configure({{"Stage_start_index", 20}, {"Stage_interval_level", 10}, {"Stage_levels", 3}});
    EXPECT_EQ(gameAt(28)->kind, PuzzleType::kNormal);
    // The head is the classic level at index 29, the last of the ten that start at 20. It is held
    // in a RefPtr because it is used again after frames have run.
    const RefPtr<Puzzle> head = gameAt(29);
    EXPECT_EQ(std::tuple(head->kind, head->id, head->stageCount), std::tuple(PuzzleType::kStage, 129, 3));

    PuzzleStore store;
    const Puzzle* last = store.loadNextStage(store.loadNextStage(head));
    // The index stays 29 through all stages, and stageIndex counts from 0, so 2 is the last of
    // three.
    EXPECT_EQ(std::tuple(last->id, last->index, last->stageIndex, last->stageCount), std::tuple(303, 29, 2, 3));

    // The package has four stage levels, so this index is past its end.
    player.setStageIndex(4);
    const int standIn = store.loadNextStage(head)->id;
    for (int restart = 0; restart < 10; ++restart) {
        test::runFrames();
        EXPECT_EQ(PuzzleStore().loadNextStage(head)->id, standIn);
    }
}

TEST_F(PuzzleStoreTest, PastTheEndLevelsAreReplayedButNotTheFirstOrTheRecentOnes) {
    std::vector<int> played;
    // The indices cross the end of the package at 90, so both the levels' own turns and the
    // replays are covered.
    for (int index = 70; index < 130; ++index) {
        const Puzzle* puzzle = gameAt(index);
        const int id = puzzle->id;
        EXPECT_EQ(puzzle->index, index);
        // The first ten levels, 100 to 109, are not used for replays.
        EXPECT_GE(id, 110);
        // Looks at the last 20 games, or at fewer while not so many have been played.
        EXPECT_EQ(std::count(played.end() - std::min<int>(20, played.size()), played.end(), id), 0) << index;
        EXPECT_EQ(nextGame()->id, id) << "a restart at " << index;
        played.push_back(id);
    }
}

TEST_F(PuzzleStoreTest, ARestartGivesTheSameLevelEvenWhenAllAreRecent) {
    configure({{"bonus_interval", 1}});
    // There are three bonus levels, so from index 3 on there are too few to avoid the recent ones.
    for (int index = 0; index < 10; ++index) {
        player.setBossIndex(index);
        const int id = nextGame()->id;
        EXPECT_EQ(nextGame()->id, id) << index;
        EXPECT_TRUE(index == 0 || id != 200);
    }
}

TEST_F(PuzzleStoreTest, AnUnreadableLevelHasAStandInUnlessItIsAChallenge) {
    writePackage(assets + "classic/", 1, {{100, kBrokenId, 102}});
    const Puzzle* standIn = gameAt(1);
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->index, 1);
    EXPECT_NE(standIn->id, kBrokenId);

    PuzzleStore store;
    EXPECT_EQ(store.loadChallengePuzzle(0)->kind, PuzzleType::kChallenge);
    EXPECT_EQ(store.loadChallengePuzzle(1), nullptr);
    EXPECT_EQ(store.loadChallengePuzzle(2), nullptr);

    // Without a readable data.meta there are no classic levels left to stand in.
    files::write(assets + "classic/data.meta", "rubbish");
    EXPECT_EQ(nextGame(), nullptr);
}

TEST_F(PuzzleStoreTest, AVariantReplacesItsLevelIfItCanBePlayed) {
    test::TestServer server;
    // A puzzle too large to be read is not kept either, and its experiment would wait for it: it replaces a level
    // outside any experiment.
    server.answer("experiment", 200, R"({"matchedExpList": [{"id": 1, "scope": {"min": 3, "max": 5},
        "conf": {"groupName": "b", "data": [{"level": 3, "puzzleId": 7}, {"level": 4, "puzzleId": 8},
                                            {"level": 5, "puzzleId": 9}]}}],
        "applyList": [{"level": 6, "puzzleId": 10}]})");
    const Json ball = {{"n", 5}, {"min", 9}, {"max", 12}};
    const Json pin = {{"h", {1, 1}}, {"t", {2, 2}}};
    // Five balls, where the fixture's levels have one, show that the content was replaced along
    // with the id.
    server.answer("generalPuzzle/7/", 200, packed({{"data", {{"b", {ball}}}}}));
    server.answer("generalPuzzle/8/", 200, packed(Json::parse(R"({"data": {}})")));
    const auto pins = [&](int count) { return packed({{"data", {{"b", {ball}}, {"p", Json(count, pin)}}}}); };
    server.answer("generalPuzzle/9/", 200, pins(level_bounds::kMaxPins + 1));
    server.answer("generalPuzzle/10/", 200, pins(100'000));
    orrin::ABTestingManager::shared()->preloadTests(3);

    // The experiment counts levels from 1 and the player's index from 0, so level 3 is index 2.
    const Puzzle* variant = gameAt(2);
    EXPECT_EQ(std::tuple(variant->id, variant->index, variant->getNumOfBalls()), std::tuple(7, 2, 5));
    EXPECT_EQ(gameAt(3)->id, 103);
    EXPECT_EQ(gameAt(4)->id, 104) << "too many pins";
    EXPECT_EQ(gameAt(5)->id, 105) << "too large to be read";
}

TEST_F(PuzzleStoreTest, SpreadsLevelNumbersOverTheIndices) {
    const auto indices = [this] { return std::pair(player.getClassicIndex(), player.getBossIndex()); };
    configure({{"bonus_start_index", 0}, {"bonus_interval", 10}});
    EXPECT_FALSE(PuzzleStore::fixPuzzleIndex(0));
    EXPECT_TRUE(PuzzleStore::fixPuzzleIndex(1));
    EXPECT_EQ(indices(), std::pair(0, 1));

    PuzzleStore::setGlobalIndexOldVersion(35);
    // The two indices add up to the number: 32 classic levels and 3 bonuses make 35.
    EXPECT_EQ(indices(), std::pair(32, 3));
    PuzzleStore::setGlobalIndexOldVersion(12);
    EXPECT_EQ(indices(), std::pair(32, 3)) << "progress never goes back";

    configure({{"bonus_interval", 0}});
    PuzzleStore::setGlobalIndex(40);
    // Unlike the call for the old version, this one sets the bonus index back.
    EXPECT_EQ(indices(), std::pair(40, 0));
    EXPECT_TRUE(PuzzleStore::fixPuzzleIndex(50));
    EXPECT_EQ(indices(), std::pair(49, 1));

    EXPECT_EQ(PuzzleStore::getChallengeLevelPrice(3), 130);
    EXPECT_EQ(PuzzleStore::getChallengeLevelReward(25), 320);
}

TEST_F(PuzzleStoreTest, RemovesPackagesOfTheOldFormat) {
    for (const std::string prefix : {"", "clg_"}) {
        files::write(writable + prefix + "puzzles.meta", packed({{"resource", "abc"}}));
        files::write(writable + prefix + md5("abc"), "levels");
        // Constructing the store does the removal. The levels' file is named by the md5 of the
        // resource in the meta, so the meta has to be read before it is deleted.
        const PuzzleStore store;
        EXPECT_FALSE(files::exists(writable + prefix + "puzzles.meta"));
        EXPECT_FALSE(files::exists(writable + prefix + md5("abc")));
    }
}

}  // namespace
