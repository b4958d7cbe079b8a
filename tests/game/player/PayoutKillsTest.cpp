#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "Velko/Classes/util/JsonUtils.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "game/level/store/PuzzleStore.h"
#include "game/player/UserData.h"
#include "game/player/UserDataDB.h"
#include "host/drive/Driver.h"
#include "tests/stress/monkey/BadDisk.h"
#include "tests/stress/monkey/Monkey.h"
#include "tests/stress/monkey/Payouts.h"
#include "tests/stress/monkey/Watchdog.h"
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

/// How often the server inside the game on `folder` has heard of the code.
int timesTold(const std::string& folder) {
    sqlite3* db = nullptr;
    int told = -1;
    if (sqlite3_open((folder + "server/server.db").c_str(), &db) == SQLITE_OK) {
        sqlite3_exec(
            db, "SELECT count(*) FROM consumed_codes",
            [](void* count, int, char** row, char**) { return *static_cast<int*>(count) = std::atoi(row[0]), 0; },
            &told, nullptr);
    }
    sqlite3_close(db);
    return told;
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
    return {std::atoi(files::readText(balance).c_str()), timesTold(folder)};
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

/// The buttons that take what a result offers and lead on, the first that shows tapped.
constexpr const char* kWaysOn[] = {"btn_plain", "FlatButton1", "btn_prize", "btn_close", "btn_continue", "btn_ok"};
constexpr int kMostLooks = 120;

/// The game during a payout, with what the stress trials' shows need to play one.
struct Show {
    host::Driver& game;
    stress::Watchdog watchdog{true};
    stress::Monkey monkey{game, watchdog, 1, false};
    /// After each tap of a result's buttons, when set.
    std::function<void()> afterTap;
};

using Play = void (*)(Show&);

/// Wins the level that is running, and takes what its result offers, until the next level takes input.
void winTheLevel(Show& show) {
    host::Driver& game = show.game;
    // Classic and bonus levels.
    const auto passed = [](const Json& state) {
        return opt<int>(state, "classicIndex") + opt<int>(state, "bossIndex");
    };
    const int index = passed(game.execute("state"));
    require(game, "solve");
    for (int look = 0; look < kMostLooks; ++look) {
        const Json state = game.execute("state");
        if (passed(state) > index && opt<int>(state, "playState", -1) == 0) return;
        // The notice that the progress is not saved goes first, with its one button.
        const Json& dialogs = state["dialogs"];
        if (!dialogs.empty() && dialogs.back() == "ConfirmDialog") {
            require(game, "tap UnifiedButton");
        } else {
            for (const char* button : kWaysOn) {
                if (!opt<bool>(game.execute(std::string("tap ") + button), "ok")) continue;
                if (show.afterTap) show.afterTap();
                break;
            }
        }
        require(game, "wait 0.5");
    }
    throw std::runtime_error("no way on from the win: " + game.execute("state").dump());
}

/// Taps the button once it shows, and a moment later, as a player does who sees it come.
void tapOnceShown(host::Driver& game, const std::string& button) {
    require(game, "until " + button);
    require(game, "wait 0.6");
    require(game, "tap " + button);
}

/// The first challenge of the list, paid for, won, and its prize taken.
void winAChallenge(Show& show) {
    host::Driver& game = show.game;
    for (const char* button : {"btn_home", "btn_challenge", "challenge_1"}) tapOnceShown(game, button);
    require(game, "wait 3");
    require(game, "solve");
    require(game, "until DialogChallengeDone 30");
    require(game, "wait 1");
    require(game, "tap btn_second");
    require(game, "wait 3");
}

/// Goes on from the bonus level's intro and wins it.
void winTheBonusLevel(Show& show) {
    tapOnceShown(show.game, "btn_continue");
    require(show.game, "wait 2");
    winTheLevel(show);
}

/// Makes a bonus level the next to be played.
void reachTheFirstBonusLevel() {
    for (int index = 0; index < kMostLooks && !PuzzleStore::isNextGameBossLevel(); ++index) {
        UserData::shared()->updateClassicIndex(index);
    }
}

void takeTheCode(Show& show) {
    openCodeLink(show.game);
}

/// Signs in as Ada where the game suggests it, and takes what her cloud save brings.
void signInAsAda(Show& show) {
    host::Driver& game = show.game;
    require(game, "signin Ada");
    tapOnceShown(game, "btn_sign_google");
    tapOnceShown(game, "btn_ok");
    require(game, "wait 4");
}

template <const char* kName>
void playTheShow(Show& show) {
    stress::playPayout(kName, show.game, show.watchdog, show.monkey, -1);
}

constexpr char kBlock[] = "block";
constexpr char kCollect[] = "collect";
constexpr char kRace[] = "race";
constexpr char kPurchase[] = "purchase";

void playNothing(Show& /*show*/) {}

/// A way that the game pays: the save that it needs, what the player does, and what they do after the relaunch to
/// claim what is still owed.
struct Way {
    const char* name;
    Play play;
    Play again;
    /// The level index and the balance that the save is brought to first, where above 0.
    int level = 0;
    int coins = 0;
    /// The remote configuration, laid over the usual one, and the time after the usual start.
    const char* config = "{}";
    long laterSeconds = 0;
    /// Brings the save further, after the above.
    void (*setUp)() = nullptr;
    /// Where the player played before, on a phone that shares this one's server and profiles but not its save.
    const Way* elsewhere = nullptr;
    /// What it pays is one change: the next launch is offline, so that it has only what the disk kept, and that is
    /// all of the change or none of it.
    bool whole = false;
};

constexpr long kDay = 24 * 60 * 60;

/// Ada's first phone: she signs in at level 14, with 1000 coins, which her cloud save keeps.
constexpr Way kAdasFirstPhone = {"firstPhone", signInAsAda, playNothing, 14, 1000, R"({"login_guide_interval": "14"})"};

const Way kWays[] = {
    {"code", takeTheCode, takeTheCode},
    {"win", winTheLevel, playNothing},
    // A win that ends a group of levels, with its coin gift, and the lucky draw after it.
    {"giftAndDraw", winTheLevel, playNothing, 7, 0, R"({"lucky_draw_start_index": 7, "lucky_draw_interval": 0})"},
    {"block", playTheShow<kBlock>, playTheShow<kCollect>, 14, 1000},
    {"race", playTheShow<kRace>, playNothing, 0, 0,
     R"({"Hoursrush_start_index": 1, "Hoursrush_reward_level": "1,9", "Champion_start_index": 3,
         "Champion_reward_level": 1, "Champion_robot_speed": "1,1,1,1,1,1,1,1,1,1", "Travel_start_index": 3,
         "Travel_reward_level": "1"})",
     2 * kDay},
    {"purchase", playTheShow<kPurchase>, playNothing, 14, 1000},
    {"challenge", winAChallenge, playNothing, 20, 1000},
    {"bonusLevel", winTheBonusLevel, playNothing, 0, 0, R"({"bonus_start_index": 5, "bonus_interval": 5})", 0,
     reachTheFirstBonusLevel},
    // A fresh install where Ada signs in: her cloud save's level and balance are merged in, as one change.
    {"cloudSave", signInAsAda, playNothing, 0, 0, R"({"login_guide_interval": "1"})", 0, nullptr, &kAdasFirstPhone,
     true},
};

/// How the disk refuses, and how the game ends after the payout.
struct Spell {
    const char* name;
    /// Refused calls in a row; the rest of the payout's when above them.
    int calls;
    /// Seconds of the game's clock after the payout, with room again.
    double roomSeconds;
    bool killed;
    /// Whether room comes back before the end; if not, the disk still refuses as the game is killed.
    bool roomBack = true;
};

constexpr Spell kSpells[] = {
    {"ThreeCallsThenAKill", 3, 4, true},
    {"UntilRoomComesBackWithoutPlayThenAKill", INT_MAX, UserDataDB::kRetrySeconds + 1, true},
    {"UntilTheQuit", INT_MAX, 0, false},
    {"UntilAKill", INT_MAX, 0, true, false},
};

class RefusedPayouts : public testing::TestWithParam<std::tuple<Way, Spell>> {};

/// The game on `folder` as the way needs it, with the save brought to where it begins when `first`.
std::unique_ptr<host::Driver> launchFor(const std::string& folder, const Way& way, bool first) {
    host::Options options;
    options.dataDir = folder;
    options.time = test::kUsualStartTime + way.laterSeconds;
    options.configFile = folder.substr(0, folder.size() - 1) + ".config";
    options.offline = !first && way.whole;
    files::write(options.configFile, way.config);
    auto game = std::make_unique<host::Driver>(options);
    // Before the first level is built, which then is the one of that index.
    if (first && way.level > 0) PuzzleStore::fixPuzzleIndex(way.level);
    if (first && way.coins > 0) UserData::shared()->updateCoins(way.coins);
    if (first && way.setUp) way.setUp();
    require(*game, "until Pin 30");
    return game;
}

/// All that the player would be sorry to lose, with the coins on their way counted in the balance, as the next launch
/// pays them; and how often the server has heard of the code.
Json lookAt(const std::string& folder) {
    Json progress = stress::describeProgress();
    progress["coins"] = opt<int>(progress, "coins") + opt<int>(progress, "owed");
    progress.erase("owed");
    progress["told"] = timesTold(folder);
    return progress;
}

/// What memory holds before and after a payout on a fresh install, with the disk refusing from its `nth` write, sync
/// or truncate of the save (the server's aside), and what the next launch has, once it has claimed what is owed.
struct PayoutRun {
    Json before;
    Json memory;
    Json after;
    int calls = 0;
};

/// The server and the profiles that the player left on the phone where they played before, for `payOut` to begin
/// from; empty for a way that has no such phone.
std::string playElsewhere(const Way& way) {
    if (!way.elsewhere) return {};
    const std::string folder = freshFolder("elsewhere");
    const Ending played = inChild([&] {
        const auto game = launchFor(folder, *way.elsewhere, true);
        Show show{*game};
        way.elsewhere->play(show);
    });
    EXPECT_EQ(played.status, 0);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != "server" && name != "profiles") std::filesystem::remove_all(entry.path());
    }
    return folder;
}

PayoutRun payOut(const std::string& folder, const Way& way, const Spell& spell, int nth, const std::string& elsewhere) {
    const std::string notes = folder.substr(0, folder.size() - 1);
    for (const char* tail : {".before", ".calls", ".memory", ".after"}) files::remove(notes + tail);
    if (!elsewhere.empty()) std::filesystem::copy(elsewhere, folder, std::filesystem::copy_options::recursive);
    const Ending payout = inChild([&] {
        test::disk::install(folder + "server/");
        const auto game = launchFor(folder, way, true);
        require(*game, "wait 1");
        files::write(notes + ".before", lookAt(folder).dump());
        Show show{*game};
        const int before = test::disk::calls();
        if (nth > 0) test::disk::refuse(before + nth, spell.calls);
        try {
            way.play(show);
        } catch (const std::exception& stop) {
            // A purchase that the disk refuses is refused on the spot, and a show that goes on from it stops there.
            if (nth == 0) throw;
            std::fprintf(stderr, "the payout stopped: %s\n", stop.what());
        }
        files::write(notes + ".calls", std::to_string(test::disk::calls() - before));
        if (spell.roomBack) test::disk::giveRoom();
        if (spell.roomSeconds > 0) require(*game, "wait " + std::to_string(spell.roomSeconds));
        Json memory = lookAt(folder);
        memory.erase("told");
        files::write(notes + ".memory", memory.dump());
        if (spell.killed) raise(SIGKILL);
    });
    EXPECT_EQ(payout.killed, spell.killed) << payout.status;
    const Ending relaunch = inChild([&] {
        const auto game = launchFor(folder, way, false);
        Show show{*game};
        way.again(show);
        require(*game, "wait 1");
        files::write(notes + ".after", lookAt(folder).dump());
    });
    EXPECT_EQ(relaunch.status, 0);
    const auto read = [&](const char* tail) { return orrin::parseJson(files::readText(notes + tail)); };
    return {read(".before"), read(".memory"), read(".after"), std::atoi(files::readText(notes + ".calls").c_str())};
}

TEST_P(RefusedPayouts, PayOnceAndLoseNothingWhicheverWriteTheDiskRefuses) {
    const auto& [way, spell] = GetParam();
    const std::string elsewhere = playElsewhere(way);
    const PayoutRun clean = payOut(freshFolder("clean"), way, spell, 0, elsewhere);
    ASSERT_GT(clean.calls, 1);
    ASSERT_NE(clean.after, clean.before) << "the payout paid nothing";

    for (int nth = 1; nth <= clean.calls; ++nth) {
        SCOPED_TRACE("refused from call " + std::to_string(nth) + " of " + std::to_string(clean.calls));
        const PayoutRun refused = payOut(freshFolder("refused"), way, spell, nth, elsewhere);
        Json after = refused.after;
        // A code's use is told once, though maybe only by the next launch.
        EXPECT_EQ(after["told"], clean.after["told"]);
        after.erase("told");
        if (way.whole) {
            Json before = refused.before;
            before.erase("told");
            EXPECT_THAT(after, testing::AnyOf(before, refused.memory)) << "the next launch has part of the change";
        }
        if (spell.roomBack) {
            EXPECT_EQ(after, refused.memory) << "what the game showed when room came back, against the next launch";
            continue;
        }
        // What the disk never took is lost, as the player was told; but nothing is had twice, nor taken back that the
        // disk took before.
        for (const char* count : {"coins", "classic", "bonus"}) {
            EXPECT_LE(opt<int>(after, count), opt<int>(refused.memory, count)) << count;
            EXPECT_GE(opt<int>(after, count), opt<int>(refused.before, count)) << count;
        }
    }
}

TEST(PayoutKills, WhatAResultsTapTakesSurvivesAKillRightAfterIt) {
    const Way& giftAndDraw = kWays[2];
    int kills = 0;
    for (int taps = 1; taps <= kMostLooks; ++taps) {
        SCOPED_TRACE("killed after tap " + std::to_string(taps));
        const std::string folder = freshFolder("tap");
        const std::string memory = folder.substr(0, folder.size() - 1) + ".memory";
        const Ending payout = inChild([&] {
            const auto game = launchFor(folder, giftAndDraw, true);
            Show show{*game};
            int tapsLeft = taps;
            show.afterTap = [&] {
                if (--tapsLeft > 0) return;
                Json progress = lookAt(folder);
                progress.erase("told");
                files::write(memory, progress.dump());
                raise(SIGKILL);
            };
            winTheLevel(show);
        });
        ASSERT_TRUE(payout.killed || payout.status == 0);
        if (!payout.killed) break;
        ++kills;
        const Ending relaunch = inChild([&] {
            const auto game = launchFor(folder, giftAndDraw, false);
            require(*game, "wait 1");
            Json progress = lookAt(folder);
            progress.erase("told");
            if (progress != orrin::parseJson(files::readText(memory))) {
                std::fprintf(stderr, "had %s, found %s\n", files::readText(memory).c_str(), progress.dump().c_str());
                std::_Exit(3);
            }
        });
        EXPECT_EQ(relaunch.status, 0);
    }
    EXPECT_GT(kills, 1) << "the result took hardly a tap";
}

INSTANTIATE_TEST_SUITE_P(Ways, RefusedPayouts, testing::Combine(testing::ValuesIn(kWays), testing::ValuesIn(kSpells)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace
