#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "engine/io/Files.h"
#include "engine/io/Room.h"
#include "tests/support/FullDisk.h"
#include "tests/support/LogLines.h"
#include "tests/support/Relaunch.h"
#include "tests/support/SystemCalls.h"

using namespace engine;
using test::readAtRelaunch;
using testing::ElementsAre;
using testing::HasSubstr;
using State = std::optional<std::string>;

namespace {

std::string stored(const std::string& name) {
    return files::getWritablePath() + name;
}

/// What the disk holds, whatever memory holds of it; nothing when there is no such file.
State onDisk(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

/// Runs `step` in a child process with the hook of the system calls in force; true when it ended by itself.
bool inAChild(const std::function<void()>& step) {
    const pid_t child = fork();
    if (child == 0) {
        step();
        _exit(0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return false;
    // A child that failed otherwise ends the run, too.
    EXPECT_EQ(status, 0);
    return true;
}

/// A change that takes several steps, killed before each of them in turn, in a folder of its own each time.
struct Kills {
    /// Run in a process of its own, which then ends: what an earlier launch left.
    std::function<void(const std::string& folder)> earlier = [](const std::string&) {};
    /// Run in the process that is killed, before the kill is armed.
    std::function<void(const std::string& folder)> before = [](const std::string&) {};
    std::function<void(const std::string& folder)> change;
    /// What a later launch finds, as one text.
    std::function<std::string(const std::string& folder)> look;
};

/// What `look` found after each kill, and last what it found once the change ran whole.
std::vector<std::string> killAtEachStep(const Kills& kills) {
    std::vector<std::string> found;
    for (int step = 1; step < 40; ++step) {
        const std::string folder = stored("kill" + std::to_string(step) + "/");
        files::createDirectories(folder);
        inAChild([&] { kills.earlier(folder); });
        const bool whole = inAChild([&] {
            kills.before(folder);
            test::calls::killBefore(step);
            kills.change(folder);
        });
        found.push_back(kills.look(folder));
        if (whole) return found;
    }
    ADD_FAILURE() << "the change never ran whole";
    return found;
}

std::string show(const State& state) {
    return state.value_or("none");
}

/// Flushes held up in a child process, which it ends with, or lets go of in its change.
test::calls::FlushGate* heldFlushes = nullptr;

/// Writes a state whose round is then held up before it puts anything in place, as it is when the disk is slow; so
/// the state stays in memory and in its copy, and so do those written after it.
void writeAndHold(const std::string& path, const std::string& bytes) {
    const bool first = !heldFlushes;
    if (first) heldFlushes = new test::calls::FlushGate(1);
    files::writeState(path, bytes);
    if (first) heldFlushes->awaitHeld(1);
}

/// A file that holds `old`, with a newer state held up on its way to it, as `writeAndHold` leaves it.
void writeOverAndHold(const std::string& path, const std::string& old, const std::string& newer) {
    files::write(path, old);
    writeAndHold(path, newer);
}

TEST(StateWrites, ARemoveKilledHalfWayNeverBringsBackTheOlderFile) {
    const auto found = killAtEachStep({
        .before = [](const std::string& folder) { writeOverAndHold(folder + "skins", "old", "new"); },
        .change = [](const std::string& folder) { files::remove(folder + "skins"); },
        .look = [](const std::string& folder) { return show(readAtRelaunch(folder + "skins")); },
    });
    EXPECT_THAT(found, testing::Each(testing::AnyOf("new", "none")));
    EXPECT_EQ(found.back(), "none");
}

/// The change that the trials of renames kill: the cache of events becomes the batch that is sent.
void renameCacheToBatch(const std::string& folder) {
    if (!files::rename(folder + "cache", folder + "batch")) _exit(3);
}

/// A state's name and its newest bytes, as a later launch reads them: "name=bytes".
std::string statesIn(const std::string& folder) {
    std::string found;
    for (const char* name : {"batch", "cache"}) {
        if (const State state = readAtRelaunch(folder + name))
            found += std::string(found.empty() ? "" : " ") + name + "=" + *state;
    }
    return found;
}

TEST(StateWrites, ARenameKilledHalfWayLeavesTheStateAtOneNameAndNeverAnOlderOneAtTheOther) {
    // The events of the statistics are moved from their cache to the batch that is sent; at both names they would be
    // sent twice, and at neither they would be lost.
    const struct {
        const char* what;
        Kills kills;
        const char* before;
    } cases[] = {
        {"the newest state only in its copy",
         {.before = [](const std::string& folder) { writeOverAndHold(folder + "cache", "old", "new"); }},
         "cache=new"},
        {"the file alone, where an earlier batch's copy lies",
         {.earlier = [](const std::string& folder) { writeAndHold(folder + "batch", "sent"); },
          .before = [](const std::string& folder) { files::write(folder + "cache", "new"); }},
         "batch=sent cache=new"},
        {"an earlier launch's copy alone",
         {.earlier = [](const std::string& folder) { writeAndHold(folder + "cache", "new"); }},
         "cache=new"},
        {"the file alone",
         {.before = [](const std::string& folder) { files::write(folder + "cache", "new"); }},
         "cache=new"},
    };
    for (const auto& [what, kills, before] : cases) {
        Kills run = kills;
        run.change = renameCacheToBatch;
        run.look = statesIn;
        const auto found = killAtEachStep(run);
        EXPECT_THAT(found, testing::Each(testing::AnyOf(before, "batch=new"))) << what;
        EXPECT_EQ(found.back(), "batch=new") << what;
        files::removeDirectory(stored(""));
        files::createDirectories(stored(""));
    }
}

TEST(StateWrites, ARenameAfterAFullDiskRefusedTheNewestCopyStillLeavesTheStateAtOneName) {
    // The copy of "1" lies beside the file, and the disk had no room for the copy of "2".
    const auto found = killAtEachStep({
        .before =
            [](const std::string& folder) {
                writeOverAndHold(folder + "cache", "old", "1");
                new test::calls::NoRoom(folder);
                files::writeState(folder + "cache", "2");
            },
        .change = renameCacheToBatch,
        .look = statesIn,
    });
    EXPECT_THAT(found, testing::Each(testing::AnyOf("cache=1", "batch=1")));
    EXPECT_EQ(found.back(), "batch=1");
}

TEST(StateWrites, AWriteThatTheDiskRefusesLeavesTheNewerStateThatMemoryHeld) {
    const std::string path = stored("skins");
    ASSERT_TRUE(files::write(path, "old"));
    {
        const test::calls::NoRoom full(files::getWritablePath());
        EXPECT_FALSE(files::writeState(path, "new"));
        EXPECT_FALSE(files::write(path, "newest"));
        EXPECT_EQ(files::readText(path), "new");
        EXPECT_FALSE(files::writeUnwrittenStates());
    }
    EXPECT_TRUE(files::writeUnwrittenStates());
    EXPECT_EQ(onDisk(path), "new");
}

TEST(StateWrites, AStateThatOnlyMemoryHoldsIsListedAlsoWhereItsFolderCouldNotBeMade) {
    const std::string folder = files::getWritablePath();
    const test::calls::NoRoom full(folder);
    EXPECT_FALSE(files::writeState(folder + "event/9/state", "x"));
    EXPECT_FALSE(files::isDirectory(folder + "event"));
    EXPECT_EQ(files::readText(folder + "event/9/state"), "x");
    EXPECT_THAT(files::list(folder + "event/9"), ElementsAre("state"));
    EXPECT_TRUE(files::removeDirectory(folder + "event"));
    EXPECT_THAT(files::list(folder + "event/9"), testing::IsEmpty());
}

TEST(StateWrites, AFolderRemovedWithAKillPartOfTheWayNeverBringsBackAnOlderState) {
    const auto found = killAtEachStep({
        .before =
            [](const std::string& folder) {
                for (const char* name : {"event/7/state", "event/7/values", "event/8/state"}) {
                    writeOverAndHold(folder + name, "old", "new");
                }
            },
        .change = [](const std::string& folder) { files::removeDirectory(folder + "event"); },
        .look =
            [](const std::string& folder) {
                std::string states;
                for (const char* name : {"event/7/state", "event/7/values", "event/8/state"}) {
                    states += show(readAtRelaunch(folder + name)) + " ";
                }
                return states;
            },
    });
    for (const std::string& states : found) {
        EXPECT_THAT(states, testing::Not(HasSubstr("old"))) << states;
    }
    EXPECT_EQ(found.back(), "none none none ");
}

/// For states that count up: whether what a later launch reads is never older than what the file itself holds.
std::string newestAndFile(const std::string& path) {
    const State file = onDisk(path);
    const State newest = readAtRelaunch(path);
    return show(newest) + (newest && file && *newest < *file ? " behind the file's " + *file : "");
}

TEST(StateWrites, AFileThatTakesItsStateNeverLeavesAnOlderCopyToBeatIt) {
    // The copy of "2" was refused, and the copy of "1" stays, until the disk has room again.
    const auto refusedCopy = killAtEachStep({
        .before =
            [](const std::string& folder) {
                writeOverAndHold(folder + "coins", "0", "1");
                const test::FullDisk full;
                files::writeState(folder + "coins", "2");
            },
        .change =
            [](const std::string&) {
                heldFlushes->release();
                files::writeUnwrittenStates();
            },
        .look = [](const std::string& folder) { return newestAndFile(folder + "coins"); },
    });
    EXPECT_THAT(refusedCopy, testing::Each(testing::AnyOf("1", "2")));
    EXPECT_EQ(refusedCopy.back(), "2");

    // An earlier launch left the copy of "2"; this one writes the file whole.
    const auto writtenOver = killAtEachStep({
        .earlier = [](const std::string& folder) { writeOverAndHold(folder + "coins", "1", "2"); },
        .change = [](const std::string& folder) { files::write(folder + "coins", "3"); },
        .look = [](const std::string& folder) { return newestAndFile(folder + "coins"); },
    });
    EXPECT_THAT(writtenOver, testing::Each(testing::AnyOf("2", "3")));
    EXPECT_EQ(writtenOver.back(), "3");
}

TEST(StateWrites, AFileWrittenFasterThanTheDiskTakesItFallsBehindByOneRoundAtMost) {
    const std::string path = stored("settings");
    test::calls::FlushGate gate(2);
    files::writeState(path, "1");
    gate.awaitHeld(1);
    files::writeState(path, "2");
    gate.release();
    // The next round, for "2", has begun: the one before it put "1" in place, though "2" had come meanwhile.
    gate.awaitHeld(2);
    EXPECT_EQ(onDisk(path), "1");
    EXPECT_EQ(onDisk(path + ".newest").value_or("").substr(0, 1), "2");
    gate.release();
    EXPECT_TRUE(files::writeUnwrittenStates());
    EXPECT_EQ(onDisk(path), "2");
    EXPECT_FALSE(onDisk(path + ".newest"));
}

TEST(StateWrites, ARemovedFolderStaysGoneWhateverARoundInFlightHeld) {
    test::calls::FlushGate gate(2);
    files::writeState(stored("first"), "queued first");
    gate.awaitHeld(1);
    // One round takes both, and is held at the first while the folder goes.
    files::writeState(stored("other"), "a");
    files::writeState(stored("event/7/state"), "b");
    gate.release();
    gate.awaitHeld(2);
    ASSERT_TRUE(files::removeDirectory(stored("event")));
    gate.release();
    EXPECT_TRUE(files::writeUnwrittenStates());
    EXPECT_FALSE(files::isDirectory(stored("event")));
    EXPECT_FALSE(files::exists(stored("event/7/state")));
    EXPECT_EQ(files::readText(stored("other")), "a");
}

TEST(StateWrites, ACopyLargerThanAnyStateIsRemovedUnreadAndTheFileKeepsItsState) {
    const std::string path = stored("UserDefaults.json");
    ASSERT_TRUE(files::write(path, "{\"level\":21}"));
    {
        // Sparse: it takes no room on the disk, but 2 GiB of memory if it were read.
        const int copy = open((path + ".newest").c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(copy, 0);
        ASSERT_EQ(ftruncate(copy, 2LL << 30), 0);
        close(copy);
    }
    test::LogLines log;
    EXPECT_EQ(files::readText(path), "{\"level\":21}");
    EXPECT_EQ(files::size(path), 12);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("UserDefaults.json.newest holds 2147483648 bytes")));
    EXPECT_FALSE(onDisk(path + ".newest"));
    EXPECT_THAT(files::list(files::getWritablePath()), ElementsAre("UserDefaults.json"));
}

TEST(StateWrites, TemporariesThatCutWritesLeftAreNoFilesAndGoAtLaunch) {
    const std::string folder = stored("data/");
    files::write(folder + "redeem", "kept");
    for (const char* left : {"redeem.tmp0", "redeem.newest.tmp3", "event/1/state.tmp12"}) {
        ASSERT_TRUE(files::write(folder + left, "cut"));
    }
    files::write(folder + "notes.tmp", "a file of the game's own");
    EXPECT_THAT(files::list(folder), ElementsAre("event", "notes.tmp", "redeem"));

    // A write in flight as the folder is taken, from another thread in a phone's launch.
    files::FileWriter inFlight(folder + "skins");
    ASSERT_TRUE(inFlight.append(asBytes("bought")));
    test::LogLines log;
    files::setWritablePath(folder);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("Removed 3 files that cut writes had left")));
    EXPECT_TRUE(inFlight.commit());
    EXPECT_EQ(onDisk(folder + "skins"), "bought");
    EXPECT_FALSE(onDisk(folder + "redeem.tmp0"));
    EXPECT_FALSE(onDisk(folder + "redeem.newest.tmp3"));
    EXPECT_FALSE(onDisk(folder + "event/1/state.tmp12"));
    EXPECT_EQ(onDisk(folder + "notes.tmp"), "a file of the game's own");
}

TEST(StateWrites, AProgramThatEndsAfterAFullDiskRefusedItsStatesWritesWhatItCanAndEndsWell) {
    // The state writes' round at exit tells the refusals of what it writes, and the game tells the player of them:
    // that count is made on first use, after the round was set to run at exit, and must still be there when it runs.
    for (const bool roomComesBack : {true, false}) {
        const std::string folder = stored(roomComesBack ? "back/" : "full/");
        const pid_t child = fork();
        if (child == 0) {
            files::writeState(folder + "coins", "1");
            files::writeUnwrittenStates();
            std::optional<test::calls::NoRoom> full(std::in_place, folder);
            if (files::writeState(folder + "coins", "2") || files::writeUnwrittenStates()) _exit(3);
            if (roomComesBack) full.reset();
            std::exit(0);
        }
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        EXPECT_EQ(readAtRelaunch(folder + "coins"), roomComesBack ? "2" : "1");
    }
}

/// A folder on a disk of its own with room for 64 kB, seen by this process alone while it lives; `folder` is empty
/// where none can be made.
struct SmallDisk {
    SmallDisk() {
        const std::string place = stored("small/");
        files::createDirectories(place);
        if (unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            mount("trundle-test", place.c_str(), "tmpfs", 0, "size=64k") == 0) {
            folder = place;
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (!folder.empty()) umount2(folder.c_str(), MNT_DETACH);
    }

    std::string folder;
};

TEST(StateWrites, AStateThatAFullDiskRefusedIsToldUntilItIsWrittenRemovedOrMoved) {
    const SmallDisk disk;
    const std::string& folder = disk.folder;
    if (folder.empty()) GTEST_SKIP() << "no disk of its own can be mounted here";
    const std::string large(200'000, 'x');

    EXPECT_FALSE(files::writeState(folder + "skins", large));
    EXPECT_TRUE(room::isOut());
    EXPECT_EQ(room::where(), folder);
    {
        // The round that puts it in place waits at its flush, so that the refusal is asked of before the file has it.
        test::calls::FlushGate gate;
        EXPECT_TRUE(files::writeState(folder + "skins", "few"));
        gate.awaitHeld(1);
        EXPECT_TRUE(room::isOut()) << "until the file has it";
        gate.release();
    }
    EXPECT_TRUE(files::writeUnwrittenStates());
    EXPECT_FALSE(room::isOut());

    EXPECT_FALSE(files::writeState(folder + "cache", large));
    EXPECT_FALSE(files::writeUnwrittenStates());
    EXPECT_TRUE(files::rename(folder + "cache", folder + "batch"));
    EXPECT_TRUE(room::isOut()) << "the refusal moves with the state";
    EXPECT_TRUE(files::remove(folder + "batch"));
    EXPECT_FALSE(room::isOut()) << room::where();
    EXPECT_EQ(room::changes(), 4u);
}

}  // namespace
