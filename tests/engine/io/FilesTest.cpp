/*
 * Tests the file layer on a real disk: search paths, whole-file writes, states kept while the disk
 * is full, settings, archives, encodings and the task queue. Several tests compare what the engine
 * answers with what the disk holds, because a refused state is answered from memory until it can
 * be written. Full disks, huge files and killed child processes stand for the failures of a real
 * device. Tests that list the whole writable folder need it to be empty when they start.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/MainThread.h"
#include "engine/core/Missing.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "engine/io/TaskQueue.h"
#include "engine/io/UserDefaults.h"
#include "engine/io/Zip.h"
#include "tests/support/FullDisk.h"
#include "tests/support/HugeFile.h"
#include "tests/support/LogLines.h"
#include "tests/support/ZipBuilder.h"

using namespace engine;
using testing::ElementsAre;

namespace {

std::string stored(const std::string& name) {
    return files::getWritablePath() + name;
}

/// What the disk holds, whatever memory holds of it.
std::string onDisk(const std::string& path) {
    // Reads past the engine's own file functions. A file that is absent gives an empty string.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(Files, AssetsAreFoundAlongTheSearchPathsAndMissingOnesRecorded) {
    files::write(stored("front/a.txt"), "front");
    files::write(stored("back/a.txt"), "back");
    files::addSearchPath(stored("back"));
    EXPECT_EQ(files::readText("a.txt"), "back");
    // The flag puts the new path ahead of those added before, so the same name now finds the other
    // file.
    files::addSearchPath(stored("front"), true);
    EXPECT_EQ(files::readText("a.txt"), "front");

    // Asking whether an asset exists records nothing, nor does reading an absent file of the
    // writable folder. Only a failed read of an asset by its relative name counts as missing.
    EXPECT_FALSE(files::exists("optional.txt"));
    EXPECT_TRUE(files::read(stored("fresh-state")).empty());
    EXPECT_TRUE(files::read("wanted.txt").empty());
    EXPECT_THAT(takeMissing(), ElementsAre("wanted.txt"));
}

TEST(Files, WriteLeavesNoTemporaryAndCanKeepOthersOut) {
    ASSERT_TRUE(files::write(stored("d/secret"), "old"));
    // Replaces a file that others could perhaps read, so the narrower access must apply to an
    // existing name as well.
    ASSERT_TRUE(files::write(stored("d/secret"), "new", files::Access::kOwnerOnly));
    struct stat status = {};
    stat(stored("d/secret").c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    files::createDirectories(stored("d/taken"));
    // A folder stands where the file should go. The write must fail, and the listing below shows
    // that its temporary is gone too.
    EXPECT_FALSE(files::write(stored("d/taken"), "x"));
    EXPECT_THAT(files::list(stored("d")), ElementsAre("secret", "taken"));

    // A store that tidies its folder must not remove what another thread is writing.
    files::FileWriter piecewise(stored("d/pieces"));
    piecewise.append(asBytes("half"));
    EXPECT_THAT(files::list(stored("d")), ElementsAre("secret", "taken"));
    // Only the commit gives the file its name; until then the listing shows nothing of it.
    EXPECT_TRUE(piecewise.commit());
    EXPECT_THAT(files::list(stored("d")), ElementsAre("pieces", "secret", "taken"));
}

TEST(Files, AStateThatAFullDiskRefusedIsKeptAndWrittenWithTheNextStateWriteOfAnyFile) {
    ASSERT_TRUE(files::writeState(stored("skins"), "old"));
    // Kept states belong to the whole process, so none may be left over before the disk fills up.
    ASSERT_TRUE(files::writeUnwrittenStates());
    test::LogLines log;
    {
        const test::FullDisk full;
        EXPECT_FALSE(files::writeState(stored("skins"), "new"));
        // Replaces the kept "new": one state is held for a file, the newest.
        EXPECT_FALSE(files::writeState(stored("skins"), "newer"));
        EXPECT_FALSE(files::writeState(stored("coins"), "10"));
        EXPECT_FALSE(files::writeUnwrittenStates());
        EXPECT_EQ(onDisk(stored("skins")), "old") << "the file stays whole";
        EXPECT_EQ(files::readText(stored("skins")), "newer") << "and memory answers for it";
        EXPECT_TRUE(files::exists(stored("coins")));
        EXPECT_THAT(files::list(files::getWritablePath()), ElementsAre("coins", "skins"))
            << "a file that only memory holds is listed, and no temporary";
    }
    // A write of some other file is enough to bring the kept states of skins and coins to disk
    // with it.
    EXPECT_TRUE(files::writeState(stored("settings"), "{}"));
    EXPECT_TRUE(files::writeUnwrittenStates());
    EXPECT_EQ(onDisk(stored("skins")), "newer");
    EXPECT_EQ(onDisk(stored("coins")), "10");
    EXPECT_THAT(files::list(files::getWritablePath()), ElementsAre("coins", "settings", "skins"));

    const auto linesOn = [&log](const char* name) {
        return std::ranges::count_if(log.lines,
                                     [name](const std::string& line) { return line.find(name) != std::string::npos; });
    };
    // The skins were refused twice and then retried in vain, yet the log must not grow with each
    // attempt.
    EXPECT_EQ(linesOn("skins: "), 1) << "one line tells of a kept file, not one a retry";
    EXPECT_EQ(linesOn("coins: "), 1);
}

TEST(Files, AKeptStateNeverReplacesANewerWriteOfItsFile) {
    {
        const test::FullDisk full;
        files::writeState(stored("skins"), "old");
    }
    // This write reaches the disk, so the kept "old" has to be dropped. Otherwise the write of
    // coins, which also flushes kept states, would put "old" back over "new".
    EXPECT_TRUE(files::writeState(stored("skins"), "new"));
    EXPECT_TRUE(files::writeState(stored("coins"), "10"));
    EXPECT_TRUE(files::writeUnwrittenStates());
    EXPECT_EQ(files::readText(stored("skins")), "new");
}

TEST(Files, WhatIsKeptIsWrittenOnRequestWithItsAccessAndFollowsItsFile) {
    // The file has an older content on disk, so a rename that moved only the disk's file would
    // leave "old events" in the batch.
    files::write(stored("cache"), "old events");
    {
        const test::FullDisk full;
        files::writeState(stored("account"), "token", files::Access::kOwnerOnly);
        files::writeState(stored("record"), "claimed");
        files::writeState(stored("cache"), "new events");
        EXPECT_FALSE(files::writeUnwrittenStates()) << "the disk is still full";
    }
    // The store forgets one file and moves another while their newest states are still in memory.
    files::remove(stored("record"));
    files::rename(stored("cache"), stored("batch"));

    EXPECT_TRUE(files::writeUnwrittenStates());
    EXPECT_EQ(files::readText(stored("account")), "token");
    struct stat status = {};
    stat(stored("account").c_str(), &status);
    // The access asked for at the refused write is kept along with the content.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(files::readText(stored("batch")), "new events");
    // The removed record must not come back when the kept states are written.
    EXPECT_THAT(files::list(files::getWritablePath()), ElementsAre("account", "batch"));
}

TEST(Files, AStateIsSafeFromAKillOnReturnAndACopyThatACrashCutShortIsDropped) {
    ASSERT_TRUE(files::writeState(stored("cut"), "whole"));
    // A folder in the file's place keeps the child's state from reaching it, as a kill before its write would; the
    // lock of the states must not be held as the child is made.
    ASSERT_TRUE(files::createDirectories(stored("killed")));
    ASSERT_TRUE(files::writeUnwrittenStates());
    // fork copies only the calling thread, so a lock held by another one would stay locked in the
    // child for ever.
    const pid_t child = fork();
    // The child leaves by _exit, which skips the exit handlers and buffered output it inherited
    // from the test process. Success here means that the state is on disk somewhere, though its
    // own name is taken.
    if (child == 0) _exit(files::writeState(stored("killed"), "newest") ? 0 : 1);
    // Starts at a value that is not success, so a failed waitpid cannot pass for a clean exit.
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(files::removeDirectory(stored("killed")));
    const std::string copy = onDisk(stored("killed.newest"));
    ASSERT_FALSE(copy.empty());
    {
        std::ofstream cutShort(stored("cut.newest"), std::ios::binary);
        // One missing byte at the end is enough: the copy must be recognised as incomplete, and
        // the older whole file must count.
        cutShort << copy.substr(0, copy.size() - 1);
    }

    test::LogLines log;
    // Nothing has the name "killed" on disk at this point; the answer comes from the copy beside
    // it.
    EXPECT_TRUE(files::exists(stored("killed")));
    EXPECT_EQ(files::readText(stored("killed")), "newest");
    EXPECT_EQ(files::readText(stored("cut")), "whole");
    EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("cut.newest was cut short")));
    EXPECT_TRUE(files::writeUnwrittenStates());
    EXPECT_EQ(onDisk(stored("killed")), "newest") << "the later launch puts it in place";
    EXPECT_THAT(files::list(files::getWritablePath()), ElementsAre("cut", "killed"));
}

TEST(Files, AFolderOfTheAppThatIsALinkOrNoFolderIsSetAsideAndNothingOutsideIsTouched) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const std::string outside = fs::temp_directory_path() / ("elsewhere-" + std::to_string(getpid()));
    fs::create_directories(outside + "/deep");
    files::write(outside + "/theirs", "theirs");
    fs::create_directory_symlink(outside, stored("linked"));
    fs::create_directories(stored("real"));
    fs::create_directory_symlink(outside, stored("real/inner"));
    files::write(stored("file"), "a file");

    test::LogLines log;
    // Covers a link as the folder itself, a link in the middle of a path whose last part exists
    // behind it, and a plain file in the middle.
    for (const char* folder : {"linked/", "real/inner/deep", "file/sub/"}) {
        EXPECT_TRUE(files::createDirectories(stored(folder))) << folder;
    }
    // The link has been set aside, so this lands in a new folder and the file of the same name
    // outside keeps its text.
    files::write(stored("linked/theirs"), "ours");
    // The folder still holds the link set aside in it. Removing it must delete the link and not
    // follow it, or the folder "deep" outside would be lost.
    EXPECT_TRUE(files::removeDirectory(stored("real")));
    EXPECT_THAT(log.lines, ElementsAre("linked set aside as linked.aside: it is a link, and the game keeps its files "
                                       "only in folders of its own",
                                       "real/inner set aside as real/inner.aside: it is a link, and the game keeps its "
                                       "files only in folders of its own",
                                       "file set aside as file.aside: it is not a folder, and the game keeps its files "
                                       "only in folders of its own"));
    EXPECT_EQ(files::readText(outside + "/theirs"), "theirs");
    EXPECT_TRUE(fs::is_directory(outside + "/deep"));
    EXPECT_EQ(fs::read_symlink(stored("linked.aside")), outside);
    EXPECT_EQ(files::readText(stored("file.aside")), "a file");
    EXPECT_TRUE(fs::is_directory(stored("file/sub")));

    // Outside the writable folder, a link that its owner chose is followed.
    const std::string chosen = outside + "-chosen";
    fs::create_directory_symlink(outside, chosen);
    EXPECT_TRUE(files::createDirectories(chosen + "/deep"));
    EXPECT_TRUE(fs::is_symlink(chosen));
    // Removes the link alone; its target goes with the next line.
    fs::remove(chosen);
    fs::remove_all(outside);
}

TEST(UserDefaults, SurviveAKillInTheMiddleOfWriting) {
    // The child must not be made while the lock of the states is held.
    ASSERT_TRUE(files::writeUnwrittenStates());
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    const pid_t child = fork();
    if (child == 0) {
        UserDefaults defaults(stored("settings"));
        // A large state makes each save longer, so the kill is more likely to land inside one.
        defaults.setString("name", std::string(100'000, 'x'));
        for (int count = 1;; ++count) {
            defaults.setInt("count", count);
            // The byte tells the parent that five values have been set. The loop goes on without
            // end, so the kill comes while saves are under way.
            if (count == 5 && write(progress[1], "!", 1) != 1) _exit(1);
        }
    }
    char mark = 0;
    ASSERT_EQ(read(progress[0], &mark, 1), 1);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    const UserDefaults defaults(stored("settings"));
    // The mark came after the fifth setInt, so a lower count would mean that a finished save was
    // lost.
    EXPECT_GE(defaults.getInt("count"), 5);
    EXPECT_EQ(defaults.getString("name").size(), 100'000u);
    EXPECT_TRUE(defaults.getBool("count", true));
}

TEST(UserDefaults, AFileLargerThanAnySettingsIsSetAsideUnreadAndTheyStartAfresh) {
    const std::string path = stored("UserDefaults.json");
    // The file starts with valid settings, so reading even its beginning would show as music being
    // false.
    ASSERT_TRUE(test::makeHugeFile(path, "{\"music\":false}"));
    EXPECT_TRUE(test::withLittleMemory([&] {
        test::LogLines log;
        const UserDefaults defaults(path);
        // 4294967296 is 2^32, a size that a 32-bit count would turn into 0. The findings leave the
        // memory limit as one bool, the lambda's answer.
        const bool oneLine = log.lines.size() == 1 && log.lines[0].find("holds 4294967296 bytes") != std::string::npos;
        return oneLine && defaults.getBool("music", true) && !defaults.has("music");
    }));
    EXPECT_FALSE(files::exists(path));
    EXPECT_EQ(files::size(path + ".damaged"), test::kHugeFileBytes);

    // A state of the greatest size the game may write is read as it is.
    const std::string large = "{\"name\":\"" + std::string(1 << 20, 'x') + "\"}";
    ASSERT_TRUE(files::write(path, large));
    EXPECT_EQ(UserDefaults(path).getString("name").size(), 1u << 20);
}

TEST(Zip, UnpacksFoldersAndReadsEntries) {
    // A name that ends in a slash is a folder, while "nothing" is a file without content; both
    // must come out of the archive.
    test::writeZip(stored("a.zip"), {{"empty/", ""}, {"skin/deep/ball", "round"}, {"nothing", ""}});
    ASSERT_TRUE(zip::extract(stored("a.zip"), stored("out")));
    EXPECT_THAT(files::list(stored("out")), ElementsAre("empty", "nothing", "skin"));
    EXPECT_EQ(files::readText(stored("out/skin/deep/ball")), "round");
    EXPECT_EQ(zip::readEntry(stored("a.zip"), "skin/deep/ball"), toBytes("round"));
    EXPECT_FALSE(zip::readEntry(stored("a.zip"), "SKIN/deep/ball"));
    EXPECT_FALSE(zip::extract(stored("absent.zip"), stored("out")));

    std::vector<std::pair<std::string, std::string>> read;
    // Answering false stops the reading and makes readEntries fail, though the entry it was given
    // has been handed over by then.
    const auto take = [&](const std::string& name, Bytes bytes) {
        read.emplace_back(name, std::string(asText(bytes)));
        return name != "nothing";
    };
    EXPECT_FALSE(zip::readEntries(
        stored("a.zip"), [](const std::string& name) { return name != "empty/"; }, take));
    EXPECT_THAT(read, ElementsAre(std::pair("skin/deep/ball", "round"), std::pair("nothing", "")));
}

TEST(Zip, RefusesEscapesBombsAndDamage) {
    // All three names lead to the same place, evil beside the folder out: one step up from out,
    // two steps up from out/a, and an absolute path.
    for (const std::string& name : {std::string("../evil"), std::string("a/../../evil"), stored("evil")}) {
        test::writeZip(stored("a.zip"), {{name, "x"}});
        EXPECT_FALSE(zip::extract(stored("a.zip"), stored("out"))) << name;
        EXPECT_FALSE(files::exists(stored("evil")));
    }

    test::writeZip(stored("a.zip"), {{"a", "precious"}, {"b", "12345678"}});
    // The two entries hold 8 bytes each, 16 together, so each limit here is just one short of what
    // the archive needs.
    EXPECT_FALSE(zip::extract(stored("a.zip"), stored("out"), {.entryBytes = 7}));
    EXPECT_FALSE(zip::extract(stored("a.zip"), stored("out"), {.totalBytes = 15}));
    EXPECT_FALSE(zip::extract(stored("a.zip"), stored("out"), {.entries = 1}));

    std::string bytes = files::readText(stored("a.zip"));
    // The text can be found because the entry lies uncompressed in the archive. One changed letter
    // keeps the size and breaks only the checksum.
    bytes[bytes.find("precious")] = 'P';
    files::write(stored("a.zip"), bytes);
    EXPECT_FALSE(zip::readEntry(stored("a.zip"), "a"));
    EXPECT_FALSE(zip::extract(stored("a.zip"), stored("out")));
    const auto wanted = [](const std::string& name) { return name == "a"; };
    EXPECT_FALSE(zip::readEntries(stored("a.zip"), wanted, [](const std::string&, Bytes) { return true; }));
    // The damaged entry is not asked for and must not spoil the other one. A limit equal to the
    // size, 8, still lets it through.
    EXPECT_TRUE(zip::readEntries(
        stored("a.zip"), [](const std::string& name) { return name == "b"; },
        [](const std::string&, Bytes) { return true; }, {.entryBytes = 8}));
    EXPECT_FALSE(zip::readEntries(
        stored("a.zip"), [](const std::string& name) { return name == "b"; },
        [](const std::string&, Bytes) { return true; }, {.entryBytes = 7}));
}

TEST(Zip, ReplacesAFolderWholeOrNotAtAll) {
    files::write(stored("out/old"), "old");
    // The first entry is good, so the unpacking is under way when the second is refused; the old
    // folder must still be untouched.
    test::writeZip(stored("bad.zip"), {{"a", "first"}, {"../evil", "x"}});
    EXPECT_FALSE(zip::extractWhole(stored("bad.zip"), stored("out")));
    EXPECT_THAT(files::list(stored("")), testing::Not(testing::Contains("out.unpacking")));
    EXPECT_THAT(files::list(stored("out")), ElementsAre("old"));

    // What an earlier process left in the staging folder must not get into the new one. The
    // listing also shows that the old content is replaced, not added to.
    files::write(zip::stagingFolder(stored("out")) + "/left", "by a process that ended");
    test::writeZip(stored("good.zip"), {{"a", "first"}, {"b/c", "second"}});
    ASSERT_TRUE(zip::extractWhole(stored("good.zip"), stored("out")));
    EXPECT_THAT(files::list(stored("out")), ElementsAre("a", "b"));
    EXPECT_FALSE(files::exists(zip::stagingFolder(stored("out"))));
}

/// Larger than the unpacker's buffer many times over, and different in every piece of it, so that a lost, doubled or
/// reordered piece shows.
std::string largeEntry() {
    std::string content(100'000, ' ');
    // Within a piece the letters repeat after 26 bytes, and i / 8192 shifts them by one more at
    // each new piece. The pieces start with a, p, e and so on; all 13 starts differ.
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>('a' + (i * 7 + i / 8192) % 26);
    return content;
}

TEST(Zip, StreamsALargeEntryWholeAndChecksItsSumAtTheEnd) {
    const std::string large = largeEntry();
    test::writeZip(stored("a.zip"), {{"large", large}});
    ASSERT_TRUE(zip::extract(stored("a.zip"), stored("out")));
    EXPECT_EQ(files::readText(stored("out/large")), large);
    EXPECT_EQ(zip::readEntry(stored("a.zip"), "large"), toBytes(large));

    // Damaged in its last piece, the entry fails only after the rest went to the file, which must not take its place.
    files::write(stored("out/large"), "old");
    std::string bytes = files::readText(stored("a.zip"));
    // Ten bytes before the end lies in the last of the 13 pieces, which begins at 98,304.
    bytes[bytes.find(large) + large.size() - 10] ^= 1;
    files::write(stored("a.zip"), bytes);
    EXPECT_FALSE(zip::extract(stored("a.zip"), stored("out")));
    EXPECT_EQ(files::readText(stored("out/large")), "old");
    EXPECT_THAT(files::list(stored("out")), ElementsAre("large"));
}

TEST(Zip, AnEntryThatCannotBeWrittenWholeLeavesNoFileThatLooksWhole) {
    test::writeZip(stored("a.zip"), {{"small", "fits"}, {"large", largeEntry()}});
    files::write(stored("out/large"), "old");

    // The result is carried out of the block, so the checks run when the disk has room again.
    bool unpacked = true;
    {
        const test::FullDisk full(20'000);  // The disk fills up in the middle of the entry.
        unpacked = zip::extract(stored("a.zip"), stored("out"));
    }

    EXPECT_FALSE(unpacked);
    // An entry finished before the failure stays, so extract is not all or nothing as extractWhole
    // is.
    EXPECT_EQ(files::readText(stored("out/small")), "fits");
    EXPECT_EQ(files::readText(stored("out/large")), "old");
    EXPECT_THAT(files::list(stored("out")), ElementsAre("large", "small"));
}

TEST(Digest, AgreesWithPublishedVectors) {
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    // One byte fills two characters and needs two signs of padding, two bytes fill three and need
    // one, and six need none.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(toBase64(asBytes(plain)), encoded);
        EXPECT_EQ(fromBase64(encoded), toBytes(plain));
    }
    // In turn: a length that is no multiple of four, padding in the middle, a character after the
    // padding, and one outside the alphabet.
    for (const char* malformed : {"Zg=", "Z=g=", "Zg=a", "Z!=="}) EXPECT_FALSE(fromBase64(malformed)) << malformed;
}

TEST(TaskQueue, RunsInOrderAndHandsBackInAFrame) {
    std::vector<int> order;
    bool handedBack = false;
    TaskQueue& queue = TaskQueue::io();
    queue.post([&] { order.push_back(1); });
    queue.post([] { throw std::runtime_error("a failed task must not stop the queue"); });
    queue.post([&] { order.push_back(2); }, [&] { handedBack = true; });
    // Waits for the tasks but not for their second functions, which run later on the way through
    // settle. The list needs no lock, since it is read only after this.
    queue.drain();
    EXPECT_THAT(order, ElementsAre(1, 2));
    EXPECT_FALSE(handedBack);
    EXPECT_TRUE(settle(20));
    EXPECT_TRUE(handedBack);
}

}  // namespace
