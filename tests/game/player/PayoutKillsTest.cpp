#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "host/drive/Driver.h"
#include "tests/stress/monkey/BadDisk.h"
#include "tests/support/Drive.h"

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

/// What the next launch finds, once it has opened the same link again: the balance, and how often the server has
/// heard of the code.
std::pair<int, int> relaunchAndOpenTheLinkAgain(const std::string& folder) {
    const std::string balance = folder.substr(0, folder.size() - 1) + ".coins";
    const Ending relaunch = inChild([&] {
        const auto game = launch(folder);
        openCodeLink(*game);
        files::write(balance, std::to_string(opt<int>(game->execute("state"), "coins")));
    });
    EXPECT_EQ(relaunch.status, 0);

    sqlite3* db = nullptr;
    int told = -1;
    if (sqlite3_open((folder + "server/server.db").c_str(), &db) == SQLITE_OK) {
        sqlite3_exec(
            db, "SELECT count(*) FROM consumed_codes",
            [](void* count, int, char** row, char**) { return *static_cast<int*>(count) = std::atoi(row[0]), 0; },
            &told, nullptr);
    }
    sqlite3_close(db);
    return {std::atoi(files::readText(balance).c_str()), told};
}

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
        EXPECT_EQ(relaunchAndOpenTheLinkAgain(folder), std::pair(kCoinsAfterTheCode, 1));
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
    EXPECT_EQ(relaunchAndOpenTheLinkAgain(folder), std::pair(kCoinsAfterTheCode, 1));
}

}  // namespace
