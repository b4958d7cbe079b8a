/*
 * Checks how a score is ranked against buckets of earlier scores, and when those buckets are
 * fetched, kept or replaced.
 */
#include <climits>

#include "Velko/Classes/services/QuantileManager.h"
#include "tests/framework/ServicesFixture.h"

using namespace engine;

namespace {

class QuantileManagerTest : public ServicesFixture {
protected:
    static Json distribution(const std::vector<QuantileData>& buckets) {
        Json list = Json::array();
        for (const auto& [mean, n] : buckets) list.push_back({{"mean", mean}, {"n", n}});
        return {{"buckets", list}};
    }

    static bool load(QuantileManager& manager) {
        std::optional<bool> loaded;
        manager.loadQuantile([&](bool ok) { loaded = ok; });
        settle();
        // Throws if the callback never ran, so a lost answer fails the test instead of passing for
        // a refusal.
        return loaded.value();
    }
};

TEST_F(QuantileManagerTest, RanksByInterpolating) {
    const std::vector<QuantileData> even = {{10, 100}, {20, 100}, {30, 100}};
    // Score 25 passes two buckets of 100 and half of the third, so 250 of 300. Beyond the last
    // mean the rank stops at 0.999, an empty total gives 0, and no buckets at all give -1. The
    // INT_MAX case has a total that does not fit in an int.
    const std::tuple<std::vector<QuantileData>, int, float> cases[] = {
        {even, 5, 50 / 300.0f},
        {even, 20, 200 / 300.0f},
        {even, 25, 250 / 300.0f},
        {even, -5, 0},
        {{{10, 1}, {20, 100}, {30, 100}}, 35, 0.999f},
        {{{0, 10}, {10, 10}}, -1, 0},
        {{{10, 0}}, 5, 0},
        {{{1 << 30, INT_MAX}, {INT_MAX, INT_MAX}}, 1 << 29, 0.25f},
        {{}, 5, -1},
    };
    for (const auto& [buckets, score, rank] : cases) {
        QuantileManager manager;
        manager.setDefaultConfig(distribution(buckets));
        EXPECT_FLOAT_EQ(manager.getMyRank(score), rank) << score;
        settle();
        // A default does not replace stored buckets, so each case has to leave none behind for the
        // next manager.
        files::remove(stored("quantileData"));
    }
}

TEST_F(QuantileManagerTest, FetchesOnceADayAndKeepsItsBucketsThroughBadAnswers) {
    {
        QuantileManager manager;
        manager.uploadScore(100);
        manager.uploadScore(200);
        settle();
        EXPECT_TRUE(load(manager));
    }
    QuantileManager manager;
    EXPECT_FALSE(load(manager));
    EXPECT_EQ(server.count("user/quantile"), 2);

    clock::advance(kDay);
    for (const char* answer : {"<html>", "{}", R"({"result": {"buckets": [1]}})"}) {
        server.answer("user/quantile", 200, answer);
        EXPECT_FALSE(load(manager)) << answer;
    }
    manager.setDefaultConfig(distribution({{1, 1}}));
    // The default bucket would put 50 past its only mean and give 0.999, so 0.5 comes from the
    // buckets fetched earlier.
    EXPECT_FLOAT_EQ(manager.getMyRank(50), 0.5f);
    server.answerNormally("user/quantile");
    // Still the same day: failed answers do not use up the daily fetch.
    EXPECT_TRUE(load(manager));
}

}  // namespace
