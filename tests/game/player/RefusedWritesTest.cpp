/*
 * Plays a fixed list of changes to the player's save while a test disk refuses some writes, and
 * checks what the database file holds after each change. A first run on a willing disk records the
 * file's text after every change. Later runs start the refusals at each call in turn, and whatever
 * the file then holds must equal one of those recorded texts. The other test ticks the scheduler
 * to see refused writes retried and the saved-again callback run. Both compare the file itself,
 * read over a separate connection, so changes held in memory alone don't count as saved.
 */
#include <sqlite3.h>

#include <climits>
#include <functional>

#include "engine/io/Room.h"
#include "engine/scene/Scheduler.h"
#include "game/player/UserDataDB.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/RefusingDisk.h"

using namespace engine;
using testing::IsEmpty;

namespace {

using RefusedWrites = PlayerFixture;

/// Every row of the file as another launch would read it now, through the real file layer, as one text.
std::string readFile() {
    sqlite3* db = nullptr;
    std::string rows;
    // SQLITE_OPEN_CREATE is left out, so a missing file fails to open instead of being made anew,
    // and the answer is then an empty text.
    if (sqlite3_open_v2((files::getWritablePath() + UserDataDB::kFileName).c_str(), &db, SQLITE_OPEN_READWRITE,
                        "unix") == SQLITE_OK) {
        const auto onRow = [](void* out, int columns, char** row, char**) {
            auto& text = *static_cast<std::string*>(out);
            // SQLite passes a NULL value as a null pointer, from which no std::string may be
            // built.
            for (int column = 0; column < columns; ++column) text += std::string(row[column] ? row[column] : "-") + " ";
            text += "\n";
            // Anything but 0 would make sqlite3_exec stop after this row.
            return 0;
        };
        // The sorting makes the texts comparable: without it the rows could come in another order
        // although the contents are equal.
        for (const char* table : {"SELECT * FROM settings ORDER BY k", "SELECT * FROM building ORDER BY 1, 2, 3",
                                  "SELECT * FROM challenge ORDER BY 1"}) {
            // The mark keeps a table that can't be read from looking like an empty one.
            if (sqlite3_exec(db, table, onRow, &rows, nullptr) != SQLITE_OK) rows += "unreadable\n";
        }
    }
    // A failed open can leave a handle too, so this runs on both paths; closing a null handle does
    // nothing.
    sqlite3_close(db);
    return rows;
}

// The side files go as well, because a leftover -wal belongs to the deleted database and must not
// meet the new one.
void removeFile() {
    for (const char* tail : {"", "-wal", "-shm"})
        files::remove(files::getWritablePath() + UserDataDB::kFileName + tail);
}

/// Moments of play, each one change of the save, most of them of many rows at once: wins, a code and its coins, a
/// block's reward, buildings.
const std::vector<std::function<void(UserData&)>> kPlay = {
    [](UserData& user) {
        user.transaction([&] {
            user.updateClassicIndex(1);
            user.setClassicEnterCount(2);
        });
    },
    [](UserData& user) { user.redeemCode("RICH", [&] { return user.oweCoins(20'000, "other"); }); },
    [](UserData& user) { user.creditOwedCoins(20'000, "other"); },
    [](UserData& user) { user.updateBuildingLevel(0, 0, 1, 2); },
    [](UserData& user) { user.addBlockReward({.city = 0, .block = 0, .coins = 40}); },
    [](UserData& user) { user.claimBlockReward({.city = 0, .block = 0, .coins = 40}); },
    [](UserData& user) { user.setChallengeState(4, UserData::kChallengeWon); },
    [](UserData& user) { user.creditOwedCoins(40, "build"); },
    [](UserData& user) {
        user.transaction([&] {
            user.updateClassicIndex(2);
            user.setClassicEnterCount(3);
            user.markCodeTold("RICH");
        });
    },
};

TEST_F(RefusedWrites, TheFileHoldsTheSaveAsItWasAfterSomeMomentWhicheverWritesTheDiskRefuses) {
    test::disk::install();
    // What the file holds after each moment when the disk takes everything.
    std::vector<std::string> moments;
    int callsOfPlay = 0;
    {
        removeFile();
        UserData user;
        // Entry 0 is the file before any play, so there is one entry more than there are moments
        // in kPlay.
        moments.push_back(readFile());
        const int before = test::disk::calls();
        for (const auto& play : kPlay) {
            play(user);
            moments.push_back(readFile());
        }
        callsOfPlay = test::disk::calls() - before;
    }
    // With more calls than moments, some refusals fall in the middle of a moment, where a
    // half-written change could show.
    ASSERT_GT(callsOfPlay, static_cast<int>(kPlay.size()));

    int refusedRuns = 0;
    for (const int spell : {1, 3, INT_MAX}) {
        for (int nth = 1; nth <= callsOfPlay; ++nth) {
            SCOPED_TRACE(testing::Message() << "refused from call " << nth << " on, for " << spell);
            removeFile();
            UserData user;
            // Counted from after the constructor, as callsOfPlay was, so opening the file isn't
            // refused and nth = 1 hits the first call of play.
            test::disk::refuse(test::disk::calls() + nth, spell);
            size_t reached = 0;
            for (const auto& play : kPlay) {
                play(user);
                const auto moment = std::ranges::find(moments, readFile());
                ASSERT_NE(moment, moments.end()) << "a mix:\n" << readFile();
                // A kill now would leave this, and the file never goes back to an earlier moment.
                ASSERT_GE(moment - moments.begin(), static_cast<std::ptrdiff_t>(reached));
                reached = moment - moments.begin();
            }
            // True if the file was still behind when play ended: nine moments give ten entries, so
            // a run that reached entry 9 is up to date and one at 8 is counted.
            refusedRuns += reached + 1 < moments.size();
            test::disk::giveRoom();
            EXPECT_TRUE(user.writeWaiting());
            EXPECT_EQ(readFile(), moments.back()) << "all that was played, once room came back";
            // 20'000 from the code and 40 from the block's reward; the refusals must not cost or
            // double either.
            EXPECT_EQ(user.getCoins(), UserData::kStartingCoins + 20'040);
        }
    }
    // There are three runs for each call, so over a third of them must end behind; otherwise the
    // checks above would pass without having met real refusals.
    EXPECT_GT(refusedRuns, callsOfPlay) << "the refusals kept hardly anything from the file";
}

TEST_F(RefusedWrites, WhatWaitsIsWrittenOnTheClockOnceThereIsRoomAndTheSaveIsSaidToBeSavedAgain) {
    test::disk::install();
    removeFile();
    UserData user;
    std::vector<std::string> told;
    user.setOnSavedAgain([&] { told = user.getCodesToTell(); });
    const std::string before = readFile();

    test::disk::refuse(test::disk::calls() + 1, INT_MAX);
    user.updateClassicIndex(7);
    user.redeemCode("RICH", [&] { return user.oweCoins(250, "other"); });
    EXPECT_TRUE(room::isOut());
    EXPECT_THAT(user.getCodesToTell(), IsEmpty()) << "nothing is told before the file has it";
    // This retry comes while the disk still refuses, so it must change nothing and tell nothing.
    Scheduler::get().tick(UserDataDB::kRetrySeconds);
    EXPECT_EQ(readFile(), before);
    EXPECT_THAT(told, IsEmpty());

    test::disk::giveRoom();
    Scheduler::get().tick(UserDataDB::kRetrySeconds);
    EXPECT_FALSE(room::isOut());
    EXPECT_EQ(told, std::vector<std::string>{"RICH"});
    // A fresh object has only the file to load from, so it shows what was really stored.
    UserData nextLaunch;
    EXPECT_EQ(nextLaunch.getClassicIndex(), 7);
    EXPECT_TRUE(nextLaunch.isCodeRedeemed("RICH"));
    EXPECT_EQ(nextLaunch.getOwedCoins(), (std::map<std::string, int>{{"other", 250}}));
}

}  // namespace
