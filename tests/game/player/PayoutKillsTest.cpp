#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "game/player/UserDataDB.h"
#include "host/drive/Driver.h"
#include "tests/stress/monkey/BadDisk.h"
#include "tests/support/Drive.h"
#include "tests/support/RefusingDisk.h"

using namespace engine;

namespace {

/// A code that the game's own server gives out, worth 250 coins to a fresh install's 50.
constexpr const char* kCodeLink = "zozeduvid://b/WELCOME";
constexpr int kCoinsAfterTheCode = 300;
/// Enough for the longest payout below; a payout that never reached its end would otherwise loop for ever.
constexpr int kMostChanges = 400;

struct Ending {
    bool killed = false;
    int status = -1;
};

/// Runs `body` in a process of its own, as a launch of the game, and tells how that process ended. Each test runs in a
/// process that has started no thread yet, so the child may start the game's.
Ending inChild(const std::function<void()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            body();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "the launch failed: %s\n", error.what());
            std::_Exit(2);
        }
        std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

void require(host::Driver& game, const std::string& command) {
    const Json answer = game.execute(command);
    if (!opt<bool>(answer, "ok")) throw std::runtime_error(command + ": " + answer.dump());
}

/// The game on `folder`, with its server inside, once it takes input in its first level.
std::unique_ptr<host::Driver> launch(const std::string& folder) {
    host::Options options;
    options.dataDir = folder;
    options.time = test::kUsualStartTime;
    auto game = std::make_unique<host::Driver>(options);
    require(*game, "until Pin 30");
    return game;
}

/// Opens the link and takes what it offers: the coins, or the word that they were had before.
void openCodeLink(host::Driver& game) {
    require(game, "link " + std::string(kCodeLink));
    require(game, "until btn_ok 10");
    require(game, "wait 1");
    require(game, "tap btn_ok");
    require(game, "wait 4");
}

/// What a launch finds of the player's progress, and how often the server has heard of the code.
struct Outcome {
    int coins = 0;
    int classicIndex = 0;
    int told = 0;

    bool operator==(const Outcome&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
        return out << outcome.coins << " coins at level index " << outcome.classicIndex << ", told " << outcome.told;
    }
};

using Play = void (*)(host::Driver&);

void playNothing(host::Driver& /*game*/) {}

/// What the next launch finds, once it has done `again` (such as opening the same link).
Outcome relaunch(const std::string& folder, Play again) {
    const std::string found = folder.substr(0, folder.size() - 1) + ".found";
    const Ending relaunch = inChild([&] {
        const auto game = launch(folder);
        again(*game);
        const Json state = game->execute("state");
        files::write(found,
                     std::to_string(opt<int>(state, "coins")) + " " + std::to_string(opt<int>(state, "classicIndex")));
    });
    EXPECT_EQ(relaunch.status, 0);

    Outcome outcome;
    std::sscanf(files::readText(found).c_str(), "%d %d", &outcome.coins, &outcome.classicIndex);
    sqlite3* db = nullptr;
    if (sqlite3_open((folder + "server/server.db").c_str(), &db) == SQLITE_OK) {
        sqlite3_exec(
            db, "SELECT count(*) FROM consumed_codes",
            [](void* count, int, char** row, char**) { return *static_cast<int*>(count) = std::atoi(row[0]), 0; },
            &outcome.told, nullptr);
    }
    sqlite3_close(db);
    return outcome;
}

/// The coins of the code, with none of a win.
constexpr Outcome kTheCodeOnce = {.coins = kCoinsAfterTheCode, .classicIndex = 0, .told = 1};

std::string freshFolder(const std::string& name) {
    const std::string folder = files::getWritablePath() + name + "/";
    files::removeDirectory(folder);
    files::createDirectories(folder);
    return folder;
}

TEST(PayoutKills, ACodePaysOnceWhereverAKillLandsInItsPayout) {
    int kills = 0;
    for (int change = 1; change <= kMostChanges; ++change) {
        SCOPED_TRACE("killed at change " + std::to_string(change));
        const std::string folder = freshFolder("kill");
        const Ending payout = inChild([&] {
            const auto game = launch(folder);
            // Counted from the tap, in the save's own folder: the database, its journal and the states beside it.
            stress::disk::dieAtChange(folder, change);
            openCodeLink(*game);
        });
        ASSERT_TRUE(payout.killed || payout.status == 0);
        EXPECT_EQ(relaunch(folder, openCodeLink), kTheCodeOnce);
        if (!payout.killed) break;
        ++kills;
    }
    EXPECT_GT(kills, 3) << "the payout made hardly a change to the save";
}

TEST(PayoutKills, ACodeTakenOnAFullDiskPaysOnceAfterAKill) {
    const std::string folder = freshFolder("full");
    const Ending payout = inChild([&] {
        const auto game = launch(folder);
        stress::disk::failBeyond(0);
        openCodeLink(*game);
        if (opt<int>(game->execute("state"), "coins") != kCoinsAfterTheCode) std::_Exit(3);
        raise(SIGKILL);
    });
    EXPECT_TRUE(payout.killed) << payout.status;
    EXPECT_EQ(relaunch(folder, openCodeLink), kTheCodeOnce);
}

/// The buttons that take what a result offers and lead on, the first that shows tapped.
constexpr const char* kWaysOn[] = {"btn_plain", "FlatButton1", "btn_prize", "btn_close", "btn_continue", "btn_ok"};
constexpr int kMostLooks = 120;

/// Wins the level that is running, and takes what its result offers, until the next level takes input.
void winTheLevel(host::Driver& game) {
    const int index = opt<int>(game.execute("state"), "classicIndex");
    require(game, "solve");
    for (int look = 0; look < kMostLooks; ++look) {
        const Json state = game.execute("state");
        if (opt<int>(state, "classicIndex") > index && opt<int>(state, "playState", -1) == 0) return;
        // The notice that the progress is not saved goes first, with its one button.
        const Json& dialogs = state["dialogs"];
        if (!dialogs.empty() && dialogs.back() == "ConfirmDialog") {
            require(game, "tap UnifiedButton");
        } else {
            for (const char* button : kWaysOn) {
                if (opt<bool>(game.execute(std::string("tap ") + button), "ok")) break;
            }
        }
        require(game, "wait 0.5");
    }
    throw std::runtime_error("no way on from the win: " + game.execute("state").dump());
}

/// A way that the game pays: what the player does, and what they do after the relaunch to claim it again.
struct Way {
    const char* name;
    Play play;
    Play again;
    /// What the next launch has when the disk took every write.
    int levelsWon;
    int told;
};

const Way kWays[] = {
    {"code", openCodeLink, openCodeLink, 0, 1},
    {"win", winTheLevel, playNothing, 1, 0},
};

/// How the disk refuses, and how the game ends after the payout.
struct Spell {
    const char* name;
    /// Refused calls in a row; the rest of the payout's when above them.
    int calls;
    /// Seconds of the game's clock after the payout, with room again.
    double roomSeconds;
    bool killed;
};

constexpr Spell kSpells[] = {
    {"ThreeCallsThenAKill", 3, 4, true},
    {"UntilRoomComesBackWithoutPlayThenAKill", INT_MAX, UserDataDB::kRetrySeconds + 1, true},
    {"UntilTheQuit", INT_MAX, 0, false},
};

class RefusedPayouts : public testing::TestWithParam<std::tuple<Way, Spell>> {};

/// The payout on a fresh install with the disk refusing from its `nth` write, sync or truncate of the save (the
/// server's aside); answers how many the payout made.
int payOut(const std::string& folder, const Way& way, const Spell& spell, int nth) {
    const std::string calls = folder.substr(0, folder.size() - 1) + ".calls";
    const Ending payout = inChild([&] {
        test::disk::install(folder + "server/");
        const auto game = launch(folder);
        const int before = test::disk::calls();
        if (nth > 0) test::disk::refuse(before + nth, spell.calls);
        way.play(*game);
        files::write(calls, std::to_string(test::disk::calls() - before));
        test::disk::giveRoom();
        if (spell.roomSeconds > 0) require(*game, "wait " + std::to_string(spell.roomSeconds));
        if (spell.killed) raise(SIGKILL);
    });
    EXPECT_EQ(payout.killed, spell.killed) << payout.status;
    return std::atoi(files::readText(calls).c_str());
}

TEST_P(RefusedPayouts, PayOnceAndKeepTheWinWhicheverWriteTheDiskRefuses) {
    const auto& [way, spell] = GetParam();
    const std::string folder = freshFolder("clean");
    const int callsOfPayout = payOut(folder, way, spell, 0);
    const Outcome clean = relaunch(folder, way.again);
    ASSERT_GT(callsOfPayout, 1);
    EXPECT_EQ(std::pair(clean.classicIndex, clean.told), std::pair(way.levelsWon, way.told));

    for (int nth = 1; nth <= callsOfPayout; ++nth) {
        SCOPED_TRACE("refused from call " + std::to_string(nth));
        const std::string refused = freshFolder("refused");
        payOut(refused, way, spell, nth);
        EXPECT_EQ(relaunch(refused, way.again), clean);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, RefusedPayouts, testing::Combine(testing::ValuesIn(kWays), testing::ValuesIn(kSpells)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace
