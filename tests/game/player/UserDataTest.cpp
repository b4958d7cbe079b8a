/*
 * Checks the player's save: progress, coins, buildings, challenges and settings, both in memory
 * and after a reload. The usual pattern is to change the fixture's user and then construct another
 * UserData, which loads from the same database file and so shows what a relaunch would find. Some
 * tests put a FullDisk in an inner scope, so that writes fail until the scope ends, and then check
 * what the next successful write carries along. Others write odd values straight into the file
 * through UserDataDB and expect them repaired at load.
 */
#include <climits>

#include "engine/core/Format.h"
#include "game/player/UserData.h"
#include "game/player/UserDataDB.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/FullDisk.h"
#include "tests/support/LogLines.h"

using engine::Json;
using test::FullDisk;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using UserDataTest = PlayerFixture;

// Records the balances announced while it lives. It registers its own address with the shared
// UserData and must take it back in the destructor, or later announcements would reach a dead
// object.
struct BalanceLog final : CoinChangedListener {
    BalanceLog() { UserData::shared()->addCoinListener(this); }
    ~BalanceLog() { UserData::shared()->removeCoinListener(this); }
    void onCoinChanged(int coins) override { heard.push_back(coins); }
    std::vector<int> heard;
};

TEST_F(UserDataTest, ProgressSurvivesARelaunchUntilItIsCleared) {
    EXPECT_EQ(user().getCoins(), 50);
    user().updateClassicIndex(12);
    user().setBossIndex(2);
    user().setBossFinishCount(1);
    user().setBossSkip(true);
    user().addChallengeEnterCount();
    user().addChallengeEnterCount();
    user().updateCoins(30);
    user().updateBuildingLevel(1, 2, 3, 0);
    // Same city, block and building as the line before, so level 4 replaces level 0 and a single
    // record remains.
    user().updateBuildingLevel(1, 2, 3, 4);
    user().setChallengeState(7, 1);
    user().setChallengeState(7, 2);
    {
        UserData relaunched;
        // The classic index 12 plus the boss index 2.
        EXPECT_EQ(relaunched.getGlobalIndex(), 14);
        // The classic index 12 plus the one finished boss.
        EXPECT_EQ(relaunched.getTotalFinishCount(), 13);
        EXPECT_TRUE(relaunched.isBossSkip());
        EXPECT_EQ(relaunched.getChallengeEnterCount(), 2);
        EXPECT_EQ(relaunched.getCoins(), 30);
        EXPECT_EQ(relaunched.getBuildingRecords(), (BuildingRecords{{1, {{2, {{3, 4}}}}}}));
        // A challenge is packed as its id times 100 plus its state, so id 7 in state 2 gives 702.
        EXPECT_EQ(relaunched.getChallengeDataByJson(), Json{702});
    }

    user().clearData();
    UserData relaunched;
    // Both are checked: the object that did the clearing must have reset its memory, and the new
    // one must find the file reset.
    for (UserData* store : {&user(), &relaunched}) {
        EXPECT_EQ(store->getCoins(), 50);
        EXPECT_EQ(store->getCoinsUse(), 0);
        EXPECT_EQ(store->getGlobalIndex(), 0);
        EXPECT_EQ(store->getBuildingLevel(1, 2, 3), UserData::kBuildingLocked);
        EXPECT_THAT(store->getChallengeStats(), IsEmpty());
    }
    EXPECT_THAT(java.events("Db_error"), IsEmpty());
}

TEST_F(UserDataTest, AFileOfVersionTwoGainsItsTablesAndKeepsItsRows) {
    {
        // Builds the older file by taking a current one, dropping two tables and setting the
        // version back. The scope closes this connection before user() is first called in the
        // test, so that the upgrade happens on that opening.
        UserDataDB old;
        old.updateSetting("pIdx", 40);
        old.execSql("DROP TABLE building");
        old.execSql("DROP TABLE challenge");
        old.setVersion(2);
    }
    user().updateBuildingLevel(0, 0, 0, 1);
    user().setChallengeState(0, 1);
    EXPECT_EQ(user().getClassicIndex(), 40);
    EXPECT_THAT(java.events("Db_error"), IsEmpty());
}

TEST_F(UserDataTest, WhatAFullDiskRefusedIsWrittenWithTheNextWriteThatSucceeds) {
    user().updateClassicIndex(25);
    user().updateBuildingLevel(0, 0, 0, 1);
    user().addBlockReward({.city = 0, .block = 1, .coins = 40});
    {
        FullDisk full;
        // Rows alone, and transactions that roll back all that they wrote: an update, an insert and a removal.
        user().updateClassicIndex(26);
        user().updateBuildingLevel(0, 0, 0, 2);
        // The claim succeeds although the disk refuses it: memory moves the 40 coins from the
        // block's rewards to the owed ones, and the file follows later.
        EXPECT_TRUE(user().claimBlockReward({.city = 0, .block = 1, .coins = 40}));

        EXPECT_EQ(UserData().getClassicIndex(), 25) << "what a launch during the spell finds";
        EXPECT_THAT(java.events("Db_error"), testing::Not(IsEmpty()));
        EXPECT_THAT(user().getBlockRewards(), IsEmpty()) << "the game shows what memory holds";
        EXPECT_EQ(user().getOwedCoins(), (std::map<std::string, int>{{"build", 40}}));
    }
    // A change that has nothing to do with the refused ones; being the first write to succeed, it
    // must bring them all along.
    user().addChallengeEnterCount();

    UserData relaunched;
    EXPECT_EQ(relaunched.getClassicIndex(), 26);
    EXPECT_EQ(relaunched.getLastLevel(), 0);
    EXPECT_EQ(relaunched.getBuildingLevel(0, 0, 0), 2);
    EXPECT_THAT(relaunched.getBlockRewards(), IsEmpty());
    EXPECT_EQ(relaunched.getOwedCoins(), (std::map<std::string, int>{{"build", 40}}));
    EXPECT_EQ(relaunched.getChallengeEnterCount(), 1);
}

TEST_F(UserDataTest, AClearingThatAFullDiskRefusedComesBeforeWhatFollowedIt) {
    user().updateClassicIndex(12);
    user().setChallengeState(3, UserData::kChallengeWon);
    user().updateBuildingLevel(1, 0, 0, 3);
    {
        FullDisk full;
        // The refused clearing has to be remembered along with its place in the order, because a
        // later change follows it.
        user().clearData();
        user().updateClassicIndex(1);
        EXPECT_THAT(user().getChallengeStats(), IsEmpty()) << "the old rows are still in the file";
    }
    // This first write with room must carry the clearing and then the index. The other way round,
    // index 1 would be wiped; without the clearing, the old challenge and building would return.
    user().setStageIndex(2);

    UserData relaunched;
    EXPECT_EQ(relaunched.getClassicIndex(), 1);
    EXPECT_EQ(relaunched.getStageIndex(), 2);
    EXPECT_EQ(relaunched.getCoins(), UserData::kStartingCoins);
    EXPECT_THAT(relaunched.getChallengeStats(), IsEmpty());
    EXPECT_EQ(relaunched.getBuildingLevel(1, 0, 0), UserData::kBuildingLocked);
}

TEST_F(UserDataTest, SpendingIsAllOrNothing) {
    BalanceLog log;
    // One coin more than the 50 the player starts with.
    EXPECT_FALSE(user().useCoin(51, "theme"));
    EXPECT_FALSE(user().useCoin(-30, "theme")) << "a price below zero would pay the player";
    user().updateCoins(-1);
    user().updateCoins(50);
    user().updateCoins(80);
    EXPECT_TRUE(user().useCoin(80, "theme"));

    // The two refused payments and the negative balance are not announced, while setting 50 again
    // is, although the balance was 50 already.
    EXPECT_THAT(log.heard, ElementsAre(50, 80, 0));
    EXPECT_EQ(user().getCoinsUse(), 80);
    EXPECT_THAT(java.events("Coin_used"), ElementsAre(Json{{"way", "theme"}, {"total", 0}, {"amount", 80}}));
}

TEST_F(UserDataTest, APaymentIsNotStoredBeforeWhatItBuys) {
    // The callback delivers the goods within the payment's own transaction. Another connection
    // still reads 50 there, and 30 together with the opened challenge once useCoin returns, so a
    // kill leaves both or neither.
    EXPECT_TRUE(user().useCoin(20, "challenge", [] {
        user().setChallengeState(3, UserData::kChallengeOpened);
        EXPECT_EQ(UserData().getCoins(), 50) << "what a kill at this moment would leave";
    }));
    UserData nextLaunch;
    EXPECT_EQ(nextLaunch.getCoins(), 30);
    EXPECT_TRUE(nextLaunch.getChallengeStats().contains(3));
}

TEST_F(UserDataTest, APaymentThatCannotBeStoredIsRefusedOnTheSpot) {
    user().updateCoins(80);
    BalanceLog log;
    bool delivered = false;
    {
        FullDisk full;
        // Unlike other changes, a payment isn't kept in memory for a later write: useCoin returns
        // false, the goods aren't delivered and the balance stays at 80.
        EXPECT_FALSE(user().useCoin(20, "challenge", [&] { delivered = true; }));
        EXPECT_EQ(user().getCoins(), 80);
    }
    EXPECT_FALSE(delivered);
    EXPECT_THAT(log.heard, IsEmpty());
    EXPECT_THAT(java.events("Coin_used"), IsEmpty());

    // Once the disk has room, nothing of the refused payment is written after all.
    user().addChallengeEnterCount();
    UserData relaunched;
    // The later write succeeded, so a payment still waiting would have shown here as 60 coins and
    // 20 used.
    EXPECT_EQ(std::pair(relaunched.getCoins(), relaunched.getCoinsUse()), std::pair(80, 0));
    EXPECT_TRUE(user().useCoin(20, "challenge", [&] { delivered = true; }));
    EXPECT_TRUE(delivered);
    EXPECT_EQ(UserData().getCoins(), 60);
}

/// Writes `value` into the row `key` of the file as it stands, as another program or a damaged disk might.
void storeRaw(const std::string& key, int64_t value) {
    // Goes through UserDataDB directly, because UserData's own setters would bring the number into
    // range first. The connection closes on return, before the test loads the file.
    UserDataDB file;
    file.execSql(engine::format("INSERT OR REPLACE INTO settings VALUES(?, %lld)", static_cast<long long>(value)), key);
}

TEST_F(UserDataTest, ANumberOutsideWhatItCountsIsRepairedAtLoadWithOneLine) {
    constexpr int64_t kLast = UserData::kLastLevelIndex;
    using Read = int (UserData::*)() const;
    const struct {
        const char* key;
        // The getter that shows the value stored under the key, held as a member pointer so that
        // one loop can serve all the rows.
        Read read;
        // Wider than int, as SQLite's integers are. Cut down to int first, 2^31 would turn
        // negative and load as 0 instead of the last level, and 2^40 would become 0 instead of
        // INT_MAX.
        int64_t stored;
        int loaded;
    } cases[] = {
        {"coins", &UserData::getCoins, -1'000'000'000, 0},
        {"coins", &UserData::getCoins, 1'000'000'000'000'000'000, INT_MAX},
        {"coins", &UserData::getCoins, -1, 0},
        {"coins", &UserData::getCoins, 0, 0},
        {"coins", &UserData::getCoins, INT_MAX, INT_MAX},
        {"pIdx", &UserData::getClassicIndex, -5, 0},
        {"pIdx", &UserData::getClassicIndex, int64_t{1} << 31, kLast},
        {"pIdx", &UserData::getClassicIndex, kLast, kLast},
        {"pIdx", &UserData::getClassicIndex, kLast + 1, kLast},
        {"bossIdx", &UserData::getBossIndex, -1, 0},
        {"stgIdx", &UserData::getStageIndex, INT_MIN, 0},
        {"lastLv", &UserData::getLastLevel, kLast + 1, kLast},
        {"enter", &UserData::getClassicEnterCount, int64_t{1} << 40, INT_MAX},
        {"enter", &UserData::getClassicEnterCount, -7, -7},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.key << " " << expected.stored);
        storeRaw(expected.key, expected.stored);
        {
            test::LogLines lines;
            EXPECT_EQ((UserData().*expected.read)(), expected.loaded);
            // A number already in range loads unchanged and in silence; a repaired one logs a
            // single line. The -7 under "enter" belongs to the first sort, since that count has no
            // lower bound of 0.
            EXPECT_THAT(lines.lines, testing::SizeIs(expected.loaded == expected.stored ? 0 : 1));
        }
        // A second load finds the repaired number in the file and has nothing to report. The scope
        // above ended the first log, so its line isn't counted here.
        test::LogLines again;
        EXPECT_EQ((UserData().*expected.read)(), expected.loaded) << "the repair is written";
        EXPECT_THAT(again.lines, IsEmpty());
    }
    EXPECT_THAT(java.events("Db_error"), IsEmpty());
}

TEST_F(UserDataTest, LevelIndicesStayWithinTheLevelsAndAdvancingFromTheLastStaysThere) {
    for (const int index : {UserData::kLastLevelIndex, UserData::kLastLevelIndex + 1, INT_MAX}) {
        user().updateClassicIndex(index);
        // The getter returns the clamped index, at most kLastLevelIndex, so adding 1 can't
        // overflow even after INT_MAX was passed in.
        user().updateClassicIndex(user().getClassicIndex() + 1);
        user().setBossIndex(index);
        user().setBossIndex(user().getBossIndex() + 1);
        EXPECT_EQ(std::pair(user().getClassicIndex(), user().getBossIndex()),
                  std::pair(UserData::kLastLevelIndex, UserData::kLastLevelIndex));
        // The global index adds the classic and the boss index, both of which stand at the last
        // level.
        EXPECT_EQ(user().getGlobalIndex(), 2 * UserData::kLastLevelIndex);
    }
    user().setStageIndex(-3);
    user().updateClassicIndex(INT_MIN);
    EXPECT_EQ(std::pair(user().getClassicIndex(), user().getStageIndex()), std::pair(0, 0));
}

TEST_F(UserDataTest, OnlyAnotherLevelResetsTheLastLevelMarker) {
    user().setLastLevel(9);
    user().setStageIndex(1);
    EXPECT_EQ(user().getLastLevel(), 9);
    user().updateClassicIndex(1);
    EXPECT_EQ(user().getLastLevel(), 0);
    // Set again because the classic index has just reset it; otherwise the check after the boss
    // index would prove nothing.
    user().setLastLevel(9);
    user().setBossIndex(1);
    EXPECT_EQ(user().getLastLevel(), 0);
}

TEST_F(UserDataTest, ChallengeStatesOnlyRise) {
    // Read as id times 100 plus state: 1202 is challenge 12 in state 2 and 301 is challenge 3 in
    // state 1. State 3 in 503 and the negative number are dropped without spoiling the rest.
    EXPECT_TRUE(user().updateChallengeData({1202, 503, -5, 301}));
    EXPECT_FALSE(user().setChallengeState(12, 1));
    // The answer tells whether any state rose: 1201 is below the stored state 2 and 301 equals
    // what is stored, so nothing changes.
    EXPECT_FALSE(user().updateChallengeData({1201, 301}));
    EXPECT_EQ(user().getChallengeDataByJson(), (Json{301, 1202}));
}

TEST_F(UserDataTest, ResetsLeaveTheFirstPlotsOpen) {
    EXPECT_EQ(user().getBuildingFeedbackInfo(), ",1,1,1");
    // Maps a building's number to its level. The numbers start at 2, so a reset has to find the
    // first building present and can't count on 0.
    const std::map<int, int> built{{2, 5}, {3, 0}, {4, -1}};
    // After a block's reset its first building stands at -1, which is open, and the others at -2,
    // which is locked.
    const std::map<int, int> opened{{2, -1}, {3, -2}, {4, -2}};
    const std::map<int, int> locked{{2, -2}, {3, -2}, {4, -2}};
    user().setBuildingRecords({{0, {{1, built}}}, {1, {{0, built}, {1, built}}}});
    EXPECT_EQ(user().getBuildingFeedbackInfo(), ",2,2,4");

    user().resetBlockToLocked(0, 1);
    // Neither block 7 nor city 7 exists in the records, and resetting them must not create them.
    user().resetBlockToLocked(0, 7);
    user().resetCityToLocked(1);
    user().resetCityToLocked(7);
    // City 0 had its block reset, which opens that block's first plot. City 1 was reset whole, so
    // its first block is opened that way and block 1 is locked throughout.
    EXPECT_EQ(UserData().getBuildingRecords(), (BuildingRecords{{0, {{1, opened}}}, {1, {{0, opened}, {1, locked}}}}));
}

TEST_F(UserDataTest, TheLevelMessageCountsTowardsTheNextGiftAndSkin) {
    user().updateClassicIndex(4);
    const LevelMessage early = user().getLevelMessage();
    EXPECT_EQ(std::tuple(early.skinId, early.skinStep, early.skinSpan), std::tuple(kSkinByLevel, 1, 2));

    // Index, position and group size. Indices 4 to 7 form a group of 4, 8 to 16 one of 9, 17 to 96
    // groups of 10, and from 97 the size is 20. So 96 is (96 - 17) % 10 + 1 = 10, the end of its
    // group, while index 0 lies before the first group and gives 0 - 3 = -3.
    const int cases[][3] = {{0, -3, 4},  {5, 2, 4},    {7, 4, 4},   {8, 1, 9},    {16, 9, 9},
                            {17, 1, 10}, {96, 10, 10}, {97, 1, 20}, {116, 20, 20}};
    for (const auto& [index, position, size] : cases) {
        user().updateClassicIndex(index);
        const LevelMessage message = user().getLevelMessage();
        EXPECT_EQ(std::pair(message.groupPos, message.groupSize), std::pair(position, size)) << index;
    }
    // The loop left the index at 116, where no skin is waiting for a level any more, and -1 says
    // so.
    EXPECT_EQ(user().getLevelMessage().skinId, -1);
}

TEST_F(UserDataTest, SettingsKeepTheirTypesAndSwitchingVibrationOnIsFelt) {
    // A text made of digits must come back as text and not be taken for a number.
    Settings::set(Settings::kCurrentCity, "2");
    EXPECT_EQ(Settings::getString(Settings::kCurrentCity), "2");

    // Switched off first, so that switching on is a real change; the count then shows that one
    // vibration came from it and none from switching off.
    Settings::setVibrateOn(false);
    EXPECT_FALSE(Settings::isVibrateOn());
    EXPECT_EQ(java.count("vibrate"), 0);
    Settings::setVibrateOn(true);
    EXPECT_EQ(java.count("vibrate"), 1);
}

}  // namespace
