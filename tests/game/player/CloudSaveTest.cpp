#include <numeric>

#include "game/events/travel/TravelEventManager.h"
#include "game/player/account/AccountStore.h"
#include "game/player/account/CloudSave.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestServer.h"

using engine::Json;
using testing::ElementsAre;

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
        // A number that is not whole and in range is refused with its coins, and not answered either.
        {R"({"classicIdx": "many", "coins": 900})", 20, 1, 500, false, false},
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
    user().setBuildingRecords({{0, {{0, {{0, 2}, {1, 1}}}}}});
    Settings::set(Settings::kEventTravelDay, 9);
    EXPECT_EQ(cloud_save::makeSnapshot()["building"]["data"], "[[0,[[0,[[0,2],[1,1]]]]]]");

    EXPECT_TRUE(mergeChanged(R"({"building": {"data": "[[0,[[0,[[0,1],[1,2]]]]],[2,[[1,[[4,0]]]]]]"},
                                 "eventIdx": 3, "eventDay": 2})")
                    .upload);
    EXPECT_EQ(UserData().getBuildingRecords(), (BuildingRecords{{0, {{0, {{0, 2}, {1, 2}}}}}, {2, {{1, {{4, 0}}}}}}));
    EXPECT_EQ(Settings::getInt(Settings::kCityUnlocked, 0), 2);
    EXPECT_EQ(Settings::getInt(Settings::kEventFinishIndex, 0), 3);
    EXPECT_EQ(Settings::getInt(Settings::kEventTravelDay, 0), 9);
}

TEST_F(CloudSave, EveryBuildingLevelThatPlayGivesIsTakenAndOnlyOneThatNoPlayGivesIsRefused) {
    // A city set back, as the developers' switch does: its first block's first plots for sale, all else locked.
    user().setBuildingRecords({{0, {{0, {{0, 2}, {1, 1}}}, {1, {{0, 0}, {1, 2}}}}}});
    user().resetCityToLocked(0);
    const BuildingRecords played = user().getBuildingRecords();
    const Json snapshot = cloud_save::makeSnapshot();
    ASSERT_THAT(snapshot["building"]["data"].get<std::string>(), testing::HasSubstr(",-2]"));

    user().setBuildingRecords({});
    test::LogLines log;
    EXPECT_TRUE(cloud_save::merge(snapshot).upload);
    EXPECT_EQ(user().getBuildingRecords(), played);
    EXPECT_THAT(log.lines, testing::IsEmpty());

    // Below locked is no level at all.
    user().setBuildingRecords({});
    EXPECT_FALSE(mergeChanged(R"({"building": {"data": "[[0,[[0,[[0,-3]]]]]]"}})").upload);
    EXPECT_TRUE(user().getBuildingRecords().empty());
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("is -3")));
}

TEST_F(CloudSave, UnreadableBuildingsEndTheMergeButANewLevelIsStillAnnounced) {
    const auto merged = mergeChanged(R"({"classicIdx": 25, "bossIdx": 0, "building": {"data": "[[0,[[0]]]]"}})");
    EXPECT_TRUE(merged.restart);
    EXPECT_FALSE(merged.upload);
    EXPECT_TRUE(user().getBuildingRecords().empty());
}

/// A player who has just installed the game and signed in, with a server of our own that answers with any save.
class HostileCloudSave : public PlayerFixture {
protected:
    HostileCloudSave() {
        java.answer("getVersion", std::string("1.3.0"));
        AccountStore::shared()->signInAnonymously(nullptr);
        test::runFrames();
        AccountStore::shared()->onFacebookRsp("ada", "secret", "Ada", "");
        test::runFrames(4);
    }

    /// The server answers with this device's own snapshot, changed; a null removes a key, and `nulled` is then set to
    /// null. Answers the lines that the merge logs of the save.
    std::vector<std::string> sync(const Json& changes, const char* nulled = nullptr) {
        Json snapshot = cloud_save::makeSnapshot();
        snapshot["client_version"] = "1.3.0";
        snapshot.merge_patch(changes);
        if (nulled) snapshot[nulled] = nullptr;
        server.answer("accountData/v2", 200, Json{{"payload", snapshot}}.dump());
        test::LogLines log;
        AccountStore::shared()->syncDataFromServer(nullptr);
        test::runFrames(4);
        std::erase_if(log.lines, [](const std::string& line) { return !line.starts_with("Cloud save: "); });
        return log.lines;
    }

    /// The last save that the game sent.
    Json uploaded() const {
        const auto posts = server.requests("accountData/v2");
        const auto last = std::ranges::find(posts.rbegin(), posts.rend(), "POST", &server::Request::method);
        return last == posts.rend() ? Json() : Json::parse(last->body);
    }

    test::TestServer server;
};

TEST_F(HostileCloudSave, ANumberThatIsNotWholeAndInRangeIsRefusedWithALineAndTakesNothingWithIt) {
    constexpr int kLast = UserData::kLastLevelIndex;
    const struct {
        const char* changes;
        /// The key that the line names, or none when everything is taken.
        const char* refused;
        int classic, coins, event, day;
        const char* nulled = nullptr;
    } cases[] = {
        {R"({"classicIdx": 999999, "coins": 4321})", nullptr, kLast, 4321, 0, 0},
        {R"({"classicIdx": 3.0, "coins": 4321})", nullptr, 3, 4321, 0, 0},
        {R"({"classicIdx": 0, "coins": 2147483647})", nullptr, 0, 2'147'483'647, 0, 0},
        {R"({"eventIdx": 9999, "eventDay": 36525})", nullptr, 0, 50, 9999, 36525},
        // The index goes, and the coins with it.
        {R"({"classicIdx": 1000000, "coins": 4321})", "classicIdx", 0, 50, 0, 0},
        {R"({"classicIdx": 2147483648, "coins": 4321})", "classicIdx", 0, 50, 0, 0},
        {R"({"classicIdx": 1e300, "coins": 4321})", "classicIdx", 0, 50, 0, 0},
        {R"({"classicIdx": "12", "coins": 4321})", "classicIdx", 0, 50, 0, 0},
        {R"({"classicIdx": 0.5, "coins": 4321})", "classicIdx", 0, 50, 0, 0},
        {R"({"bossIdx": "3"})", "bossIdx", 0, 50, 0, 0},
        // The coins go, and the level stays.
        {R"({"classicIdx": 3, "coins": 4321.5})", "coins", 3, 50, 0, 0},
        {R"({"classicIdx": 3, "coins": 2147483648})", "coins", 3, 50, 0, 0},
        {R"({"eventIdx": 10000})", "eventIdx", 0, 50, 0, 0},
        {R"({"eventIdx": 2147483647})", "eventIdx", 0, 50, 0, 0},
        {R"({"eventIdx": 2.5})", "eventIdx", 0, 50, 0, 0},
        {R"({"eventDay": 36526})", "eventDay", 0, 50, 0, 0},
        {R"({"activeBall": 2.5})", "activeBall", 0, 50, 0, 0},
        // A null is no number either.
        {R"({"coins": 4321})", "classicIdx", 0, 50, 0, 0, "classicIdx"},
        {R"({"classicIdx": 3})", "coins", 3, 50, 0, 0, "coins"},
        {R"({"eventIdx": 5})", "eventDay", 0, 50, 5, 0, "eventDay"},
        {"{}", "activeBall", 0, 50, 0, 0, "activeBall"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.changes);
        user().clearData();
        TravelEventManager::setFinishEventIndex(0);
        Settings::set(Settings::kEventTravelDay, 0);

        const std::vector<std::string> lines = sync(Json::parse(expected.changes), expected.nulled);
        EXPECT_EQ(std::tuple(user().getClassicIndex(), user().getCoins(), TravelEventManager::getFinishEventIndex(),
                             Settings::getInt(Settings::kEventTravelDay, 0)),
                  std::tuple(expected.classic, expected.coins, expected.event, expected.day));
        if (expected.refused) {
            EXPECT_THAT(lines, ElementsAre(testing::HasSubstr('"' + std::string(expected.refused) + '"')));
        } else {
            EXPECT_THAT(lines, testing::IsEmpty());
        }
    }
}

TEST_F(HostileCloudSave, OnlySkinsChallengesAndBuildingsThatTheGameHasAreKeptAndSentBack) {
    std::vector<int> invented(10'000);
    std::iota(invented.begin(), invented.end(), 100'000);
    invented.back() = kSkinForSale;
    std::vector<int> tooMany(10'001, kSkinForSale);
    const std::vector<std::string> lines = sync({
        {"unlockBall", invented},
        {"unlockCar", tooMany},
        // Of the 24 challenge levels, the last is number 23.
        {"challenge", {1202, 2302, 2402, 99902, 1205, -5}},
        // City 0 has no block 99, and there is no city 7; building 0 of block 0 is at most at level 2.
        {"building", {{"data", "[[0,[[0,[[0,3],[1,2]]],[99,[[0,1]]]]],[7,[[0,[[0,1]]]]]]"}}},
    });

    EXPECT_EQ(lines.size(), 4u) << "a line for each list";
    EXPECT_TRUE(SkinManager::skinBall()->isUnlocked(SkinManager::skinBall()->getSkinById(kSkinForSale)));
    EXPECT_LT(engine::files::read(dataPath("skins")).size(), 1'000u);
    EXPECT_FALSE(SkinManager::skinCar()->isUnlocked(SkinManager::skinCar()->getSkinById(kSkinForSale)));
    EXPECT_EQ(user().getChallengeStats(), (std::map<int, int>{{12, 2}, {23, 2}}));
    EXPECT_EQ(user().getBuildingRecords(), (BuildingRecords{{0, {{0, {{1, 2}}}}}}));
    EXPECT_EQ(Settings::getInt(Settings::kCityUnlocked, 0), 0);

    const Json sent = uploaded();
    EXPECT_THAT(sent["unlockBall"], testing::SizeIs(testing::Lt(10)));
    EXPECT_EQ(sent["challenge"], Json({1202, 2302}));
    EXPECT_EQ(sent["building"]["data"], "[[0,[[0,[[1,2]]]]]]");
}

}  // namespace
