#include "game/player/account/CloudSave.h"
#include "tests/game/player/PlayerFixture.h"

using engine::Json;

namespace {

/// This device has passed 20 classic levels and one bonus level, and has 500 coins.
class CloudSave : public PlayerFixture {
protected:
    CloudSave() {
        java.setConfig("bonus_start_index", 10);
        java.setConfig("bonus_interval", 10);
        startOver();
    }

    static void startOver() {
        user().clearData();
        SkinManager::shared()->clearData();
        user().updateClassicIndex(20);
        user().setBossIndex(1);
        user().updateCoins(500);
    }

    /// Merges this device's own snapshot with some changes; a null removes its key.
    static cloud_save::MergeResult mergeChanged(const char* changes) {
        Json snapshot = cloud_save::makeSnapshot();
        snapshot["client_version"] = "1.3.0";
        snapshot.merge_patch(Json::parse(changes));
        return cloud_save::merge(snapshot);
    }
};

TEST_F(CloudSave, TheSideThatIsFurtherOnDecidesLevelAndCoins) {
    const struct {
        const char* server;
        int classic, boss, coins;
        bool restart, upload;
    } cases[] = {
        {R"({})", 20, 1, 500, false, false},
        {R"({"classicIdx": 25, "coins": 10})", 25, 1, 10, true, false},
        {R"({"classicIdx": 25, "coins": null})", 25, 1, 500, true, false},
        {R"({"classicIdx": 19, "coins": 900})", 20, 1, 500, false, true},
        {R"({"coins": 900})", 20, 1, 900, false, true},
        {R"({"coins": 10})", 20, 1, 500, false, false},
        {R"({"bossIdx": 0})", 20, 1, 500, false, true},
        {R"({"bossIdx": 5})", 20, 5, 500, true, false},  // A bonus level is due, and now it is another one.
        {R"({"classicIdx": "many", "coins": 900})", 20, 1, 500, false, true},
        {R"({"classicIdx": null, "level": null, "coins": 900})", 20, 1, 500, false, true},
        // Old snapshots are compared by their one level number.
        {R"({"client_version": null, "level": 35, "coins": 10})", 32, 3, 10, true, false},
        {R"({"client_version": "1.2.5", "level": 3, "classicIdx": 99})", 20, 1, 500, false, true},
        {R"({"client_version": "1.2.6", "level": 35})", 20, 1, 500, false, false},
        {R"({"client_version": "1.10", "level": 35})", 20, 1, 500, false, false},
        // Indices that no player reaches are refused with their coins, up to the last level that the game takes.
        {R"({"classicIdx": 2147483647, "coins": 999})", 20, 1, 500, false, false},
        {R"({"classicIdx": 1000000, "coins": 999})", 20, 1, 500, false, false},
        {R"({"classicIdx": 999999, "coins": 999})", 999'999, 1, 999, true, false},
        {R"({"classicIdx": -3, "coins": 999})", 20, 1, 500, false, false},
        {R"({"classicIdx": 25, "coins": -5})", 25, 1, 500, true, false},
        {R"({"bossIdx": 2147483647})", 20, 1, 500, false, false},
        {R"({"client_version": null, "level": 2147483647, "coins": 10})", 20, 1, 500, false, false},
    };
    for (const auto& expected : cases) {
        startOver();
        const auto merged = mergeChanged(expected.server);
        EXPECT_EQ(std::tuple(user().getClassicIndex(), user().getBossIndex(), user().getCoins(), merged.restart,
                             merged.upload),
                  std::tuple(expected.classic, expected.boss, expected.coins, expected.restart, expected.upload))
            << expected.server;
    }

    user().updateClassicIndex(21);
    EXPECT_FALSE(mergeChanged(R"({"bossIdx": 2})").restart) << "no bonus level is due";
}

TEST_F(CloudSave, SkinsOfBothSidesAreKeptAndOnlyAKnownOneIsWorn) {
    EXPECT_FALSE(mergeChanged(R"({"activeBall": 777})").restart);

    // The balls alone call for an upload, which must not keep the later kinds and the challenges from being merged.
    const auto merged = mergeChanged(R"({"unlockBall": [2], "unlockWall": [2], "activeWall": 2, "challenge": [1202]})");
    EXPECT_TRUE(merged.restart && merged.upload);
    EXPECT_THAT(SkinManager::skinBall()->getUnlockedSkinIds(), testing::IsSupersetOf({0, 2}));
    EXPECT_TRUE(SkinManager::skinWall()->isUnlocked(SkinManager::activeWall()));
    EXPECT_EQ(SkinManager::activeWall()->getId(), 2);
    EXPECT_EQ(user().getChallengeDataByJson(), Json{1202});
}

TEST_F(CloudSave, EachBuildingAndTravelCounterTakesTheHigherValue) {
    user().setBuildingRecords({{0, {{0, {{0, 5}, {1, 1}}}}}});
    Settings::set(Settings::kEventTravelDay, 9);
    EXPECT_EQ(cloud_save::makeSnapshot()["building"]["data"], "[[0,[[0,[[0,5],[1,1]]]]]]");

    EXPECT_TRUE(mergeChanged(R"({"building": {"data": "[[0,[[0,[[0,3],[1,2]]]]],[2,[[1,[[4,0]]]]]]"},
                                 "eventIdx": 3, "eventDay": 2})")
                    .upload);
    EXPECT_EQ(UserData().getBuildingRecords(), (BuildingRecords{{0, {{0, {{0, 5}, {1, 2}}}}}, {2, {{1, {{4, 0}}}}}}));
    EXPECT_EQ(Settings::getInt(Settings::kCityUnlocked, 0), 2);
    EXPECT_EQ(Settings::getInt(Settings::kEventFinishIndex, 0), 3);
    EXPECT_EQ(Settings::getInt(Settings::kEventTravelDay, 0), 9);
}

TEST_F(CloudSave, UnreadableBuildingsEndTheMergeButANewLevelIsStillAnnounced) {
    const auto merged = mergeChanged(R"({"classicIdx": 25, "bossIdx": 0, "building": {"data": "[[0,[[0]]]]"}})");
    EXPECT_TRUE(merged.restart);
    EXPECT_FALSE(merged.upload);
    EXPECT_TRUE(user().getBuildingRecords().empty());
}

}  // namespace
