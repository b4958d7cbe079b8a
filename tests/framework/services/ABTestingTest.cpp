/*
 * Checks how level experiments are fetched, stored, started and ended, and which puzzle a level
 * gets from them. A test publishes experiments and puzzles on the fake server, lets the manager
 * preload them and then starts an experiment at a level. Replacing the manager stands for a
 * restart of the game, after which it has only the database and the server to go by. Analytics
 * events show which experiment is running, through their common parameters.
 */
#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/services/ABTestingManager.h"
#include "Velko/Classes/services/ExperimentDB.h"
#include "tests/framework/ServicesFixture.h"
#include "tests/support/LogLines.h"

using namespace engine;
using orrin::ABTestingManager;

namespace {

class ABTestingTest : public ServicesFixture {
protected:
    ABTestingTest() {
        for (const int id : {501, 502, 503})
            server.writeOverride("puzzles/" + std::to_string(id) + ".json", {{"stp", id}});
    }

    // This body runs before the members and the base are destroyed, so pooled objects are released
    // while the manager and the server still exist.
    ~ABTestingTest() override { drainAutoreleasePool(); }

    static Json entries(const LevelPuzzles& puzzles) {
        Json list = Json::array();
        for (const auto& [level, puzzleId] : puzzles) list.push_back({{"level", level}, {"puzzleId", puzzleId}});
        return list;
    }

    // Levels `first` to `last` are both inside the scope. `puzzles` may name levels outside it,
    // which the first test uses on purpose.
    static Json experiment(int id, int first, int last, const LevelPuzzles& puzzles) {
        return {{"id", id},
                {"name", "test"},
                {"scope", {{"min", first}, {"max", last}}},
                {"conf", {{"groupName", "b"}, {"data", entries(puzzles)}}}};
    }

    void offer(const std::vector<Json>& experiments, const LevelPuzzles& applyList = {}) {
        server.writeOverride("experiments.json", {{"matchedExpList", experiments}, {"applyList", entries(applyList)}});
    }

    void preload(int level) {
        manager->preloadTests(level);
        settle();
    }

    void restart() {
        // The common parameters outlive the manager, so they are cleared here. A tag seen after
        // the restart then has to come from the new manager.
        Stats::clearCommonParameters(std::vector<std::string>{"exp_id", "exp_group"});
        // Destroys the old manager before it constructs the new one, so the two never exist
        // together.
        manager.emplace();
        settle();
    }

    /// The experiment that analytics events are tagged with.
    int taggedId() {
        Stats::onEvent("Probe");
        // The last Probe is the one just sent; earlier calls leave theirs in the list.
        return opt<int>(java.events("Probe").back(), "exp_id");
    }

    std::optional<ABTestingManager> manager{std::in_place};
};

TEST_F(ABTestingTest, AVariantIsServedOfflineAfterARestart) {
    // The experiment covers 10 to 12, so its puzzle 503 for level 13 is of no use. The apply list
    // names 502, and 0 for level 16 means no puzzle. That leaves 501 and 502, hence two downloads.
    offer({experiment(7, 10, 12, {{10, 501}, {11, 501}, {13, 503}})}, {{11, 502}, {15, 502}, {16, 0}});
    preload(5);
    EXPECT_EQ(server.count("generalPuzzle/"), 2);
    // Having been downloaded is not enough: until the experiment is started, its levels have no
    // variant.
    EXPECT_EQ(manager->getVarientPuzzleId(10), 0);
    manager->startExperiment(10);

    server.stop();
    restart();
    preload(11);
    EXPECT_EQ(taggedId(), 7);
    EXPECT_EQ(manager->getExperimentGroup(12), "b");
    // At level 11 the running experiment's 501 wins over the apply list's 502. Level 12 is in
    // scope but has no puzzle, 13 is out of scope, and 15 is served by the apply list alone.
    for (const auto& [level, puzzleId] : LevelPuzzles{{11, 501}, {12, 0}, {13, 0}, {15, 502}, {16, 0}}) {
        EXPECT_EQ(manager->getVarientPuzzleId(level), puzzleId) << level;
    }
    EXPECT_EQ(manager->loadPuzzleData(501)->data, toMsgPack({{"data", {{"stp", 501}}}}));

    // Level 13 is past the last level, 12, so this call ends the experiment: its tag goes, and so
    // does the stored puzzle 501 that nothing else needs.
    manager->startExperiment(13);
    EXPECT_EQ(taggedId(), 0);
    EXPECT_EQ(manager->loadPuzzleData(501), nullptr);
}

TEST_F(ABTestingTest, AsksOnlyWhenItsKnowledgeRunsShort) {
    // The reply says that everything up to level 35 is known, and this must survive the restart.
    server.answer("experiment", 200, R"({"endIndex": 35})");
    manager->preloadTests(10);
    preload(10);
    restart();
    // Just one of levels 30 and 31 leads to a request, and it asks from the known end, 35, not
    // from the level. Level 40 is already past that end, so the level itself is asked for.
    for (const int level : {30, 31, 40}) preload(level);

    std::vector<std::string> asked;
    for (const auto& request : server.requests()) asked.push_back(request.queryValue("index"));
    EXPECT_THAT(asked, testing::ElementsAre("10", "35", "40"));
}

TEST_F(ABTestingTest, OnlyAReadableReplyEndsAnExperimentAndThenForGood) {
    offer({experiment(7, 10, 12, {})});
    preload(5);
    manager->startExperiment(10);
    // None of these is a JSON object, so none may be taken as news that the experiment is over.
    for (const char* reply : {"<html>", "[]", ""}) {
        server.answer("experiment", 200, reply);
        preload(10);
        EXPECT_EQ(manager->getExperimentId(10), 7) << reply;
    }
    // An empty object is readable and lists no matching experiment, which does end it.
    server.answer("experiment", 200, "{}");
    preload(10);
    EXPECT_EQ(manager->getExperimentId(10), 0);

    // The server offers the same id again, but an experiment that has ended must not start a
    // second time, even after a restart.
    server.answer("experiment", 200, dumpJson({{"matchedExpList", {experiment(7, 10, 12, {})}}}));
    restart();
    preload(100);
    manager->startExperiment(10);
    EXPECT_EQ(manager->getExperimentId(10), 0);
    EXPECT_TRUE(java.events("Db_error").empty());
}

TEST_F(ABTestingTest, FinishingOneExperimentKeepsWhatOthersNeed) {
    // Puzzle 501 is shared by both experiments and 502 by the second one and the apply list, while
    // 503 belongs to the second one only.
    offer({experiment(1, 11, 14, {{13, 501}}), experiment(2, 10, 12, {{10, 501}, {11, 502}, {12, 503}})}, {{20, 502}});
    preload(5);
    EXPECT_EQ(server.count("generalPuzzle/501"), 1);
    manager->startExperiment(10);
    manager->startExperiment(11);

    restart();
    // Level 13 is past the second experiment's end at 12 but inside the first one's 11 to 14.
    // Ending the second may remove only 503.
    manager->startExperiment(13);
    EXPECT_EQ(taggedId(), 1);
    EXPECT_NE(manager->loadPuzzleData(501), nullptr);
    EXPECT_NE(manager->loadPuzzleData(502), nullptr);
    EXPECT_EQ(manager->loadPuzzleData(503), nullptr);
}

TEST_F(ABTestingTest, AnExperimentWaitsForItsPuzzlesAndADamagedRowIsSkipped) {
    offer({experiment(1, 10, 12, {{10, 501}}), experiment(2, 20, 22, {{20, 502}})});
    server.answer("generalPuzzle/501", 500);
    preload(5);
    manager->startExperiment(10);
    EXPECT_EQ(manager->getExperimentId(10), 0);

    server.answerNormally("generalPuzzle/501");
    ExperimentDB::shared()->execSql("UPDATE experiments SET conf = x'c1' WHERE id = 2");
    // The missing puzzle is fetched by the restart itself, as no preload follows it.
    restart();
    manager->startExperiment(10);
    EXPECT_EQ(manager->getVarientPuzzleId(10), 501);
    manager->startExperiment(20);
    EXPECT_EQ(manager->getExperimentId(20), 0);
}

TEST_F(ABTestingTest, PuzzlesAreKeptOnlyWithinTheBoundOfOneAndOfAll) {
    // The two bounds, 131072 and 4194304 bytes, leave room for exactly 32 puzzles of the largest
    // size.
    constexpr std::size_t kMaxPuzzle = 128 << 10;
    constexpr std::size_t kMaxAll = 4 << 20;
    // A puzzle that takes exactly `bytes` as the server sends it.
    const auto publish = [&](int id, std::size_t bytes) {
        Json level = {{"stp", id}, {"pad", std::string(bytes, 'x')}};
        // The first pad shows how much the rest of the message takes. With 23 bytes around the
        // pad, 131072 x's give 131095 bytes, so the final pad is 262144 - 131095 = 131049 long and
        // the whole comes to 131072. The length prefix must take the same space for both pads,
        // which holds at these sizes.
        level["pad"] = std::string(2 * bytes - toMsgPack({{"data", level}}).size(), 'x');
        ASSERT_EQ(toMsgPack({{"data", level}}).size(), bytes);
        server.writeOverride("puzzles/" + std::to_string(id) + ".json", level);
    };

    // Left by a version of the game that kept puzzles of any size.
    ExperimentDB::shared()->insertPuzzle(700, orrin::DataRef::copy(std::string(2 << 20, 'x').data(), 2 << 20));
    test::LogLines log;
    restart();
    EXPECT_EQ(manager->loadPuzzleData(700), nullptr);
    // The row alone was 2 MB, so a file below 1 MB shows that its space was given back and not
    // just marked as free.
    EXPECT_LT(files::size(stored(ExperimentDB::kFileName)), 1 << 20);

    LevelPuzzles puzzles;
    // Levels 10 to 43 give 34 puzzles, two more than fit.
    for (int level = 10; level < 10 + static_cast<int>(kMaxAll / kMaxPuzzle) + 2; ++level) {
        puzzles[level] = 600 + level;
        publish(600 + level, kMaxPuzzle);
    }
    // One byte over the bound. The log rounds it to 128.0 KB, which is why the expected line seems
    // to name two equal sizes.
    publish(800, kMaxPuzzle + 1);
    offer({experiment(1, 10, 50, puzzles)}, {{20, 800}});
    preload(5);

    // Reaching the bound exactly is allowed; only what would go beyond it is refused.
    EXPECT_EQ(ExperimentDB::shared()->storedPuzzleBytes(), kMaxAll);
    EXPECT_EQ(manager->loadPuzzleData(800), nullptr);
    const auto linesStarting = [&](const std::string& start) {
        return std::ranges::count_if(log.lines, [&](const std::string& line) { return line.starts_with(start); });
    };
    EXPECT_EQ(linesStarting("1 stored puzzles removed"), 1);
    EXPECT_EQ(linesStarting("Puzzle 800 not kept: it takes 128.0 KB, and a puzzle may take 128 KB"), 1);
    EXPECT_EQ(std::ranges::count_if(log.lines,
                                    [](const std::string& line) {
                                        return line.ends_with(
                                            "the stored puzzles take 4096.0 KB of 4096 KB, and it "
                                            "would add 128.0 KB");
                                    }),
              2);
    manager->startExperiment(10);
    EXPECT_EQ(manager->getExperimentId(10), 0) << "it waits for all its puzzles";
}

}  // namespace
