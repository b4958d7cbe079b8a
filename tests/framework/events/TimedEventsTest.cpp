/*
 * Runs the download, unpacking and bookkeeping of event bundles against a local test server. A
 * test writes zips and the list activities.json into the folder being served, lets the manager
 * check for updates, and then compares three things: the states of the assets, the files left in
 * the cache folder, and the events that FakeJava recorded. The stores are tested on top of that,
 * with their state and achievement files written by hand beforehand. The list has to be in place
 * before the check, and the work has to settle before anything is compared.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "Velko/Classes/cache/ContentRoom.h"
#include "Velko/Classes/events/BaseEventStore.h"
#include "Velko/Classes/events/EventAssetManager.h"
#include "Velko/Classes/util/JsonUtils.h"
#include "engine/core/MainThread.h"
#include "engine/io/Files.h"
#include "engine/io/Zip.h"
#include "tests/support/FakeJava.h"
#include "tests/support/HugeFile.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestServer.h"
#include "tests/support/ZipBuilder.h"

using namespace engine;
using namespace orrin;
using State = EventAsset::State;

namespace {

// The smallest concrete event: it adds the way back to the store that made it. It does not own the
// store, which must outlive it.
class Fair : public BaseGameEvent {
public:
    Fair(EventAsset* asset, BaseEventStore* store) : BaseGameEvent(asset), _store(store) {}
    BaseEventStore* getStore() const override { return _store; }

private:
    BaseEventStore* _store;
};

// The factories can stay private, since the base class reaches them through its virtual calls.
class FairStore : public BaseEventStore {
    RefPtr<BaseGameEvent> makeEvent(EventAsset* asset) override { return makeRef<Fair>(asset, this); }
    RefPtr<BaseEventAchv> makeAchv(const Json& json) override { return makeRef<BaseEventAchv>(json); }
};

class TimedEventsTest : public testing::Test {
protected:
    TimedEventsTest() { files::createDirectories(content); }

    // Pass deflated for entries of repeated bytes, to get a zip far smaller than what it unpacks
    // to.
    void publish(const std::string& file, const test::ZipEntries& entries, bool deflated = false) {
        test::writeZip(content + file, entries, deflated);
    }

    /// The server lists these files, with ids from 1.
    void offer(const std::vector<std::string>& zips) {
        Json bundles = Json::array();
        // The size is read before the push, so ids run 1, 2, 3. A later offer() counts from 1
        // again and can thus give an id another file.
        for (const std::string& zip : zips) bundles.push_back({{"id", bundles.size() + 1}, {"file", zip}});
        files::write(content + "activities.json", dumpJson({{"bundles", bundles}}));
    }

    // A failed assertion in here marks the test as failed but returns from this helper alone; the
    // calling test runs on.
    void update() {
        manager.checkUpdate();
        ASSERT_TRUE(settle(20));
    }

    // Must stay above server, whose initializer reads it: members are initialized in the order of
    // their declaration.
    const std::string content = files::getWritablePath() + "content/";
    const std::string cache = files::getWritablePath() + "event_cache/";
    test::FakeJava java;
    test::TestServer server{content};
    EventAssetManager& manager = *EventAssetManager::shared();
};

TEST_F(TimedEventsTest, BundlesArriveOnceAndGoWhenSwitchedOff) {
    publish("a.zip", {{"art/", ""}, {"art/b.txt", "hello"}});
    offer({"a.zip", "a.zip"});
    update();
    // Repeats the check with an unchanged list. The request count of 2 below is one per id, so
    // bundles that are ready are not fetched again.
    update();
    EXPECT_EQ(manager.getAssets().size(), 2u) << "two bundles may share a URL";
    EXPECT_EQ(server.count("/a.zip"), 2);
    EXPECT_EQ(java.events("EVT_download_success").size(), 2u);
    EXPECT_EQ(files::readText(cache + "2/art/b.txt"), "hello");
    EXPECT_THAT(files::list(cache), testing::ElementsAre("1", "2", "assets.json"));

    // Has to happen before bundle 1 is switched off: its cache folder goes then, and the moved
    // file must still be found under its plain name.
    manager.moveToPermanentStorage(manager.findAssetById(1), "art/b.txt");
    server.writeOverride("activities.json", {{"disabled", {1}}});
    update();
    EXPECT_THAT(files::list(cache), testing::ElementsAre("2", "assets.json"));
    EXPECT_EQ(files::readText("art/b.txt"), "hello");

    // Reads the saved list back, which shows that the removal of bundle 1 reached the disk and not
    // just memory.
    manager.loadLocalAssets();
    EXPECT_EQ(manager.getFirstAsset()->id, 2);
}

TEST_F(TimedEventsTest, AFailedBundleIsNotReadyAndIsFetchedAgainByTheNextList) {
    // From the folder of bundle 1, "../x" would land at cache + "x". The good entry before it does
    // not save the bundle. late.zip is listed but not published yet, so it fails at the download
    // instead, which is reported as a different event.
    publish("evil.zip", {{"config.json", "{}"}, {"../x", "outside"}});
    offer({"evil.zip", "late.zip"});
    update();
    EXPECT_EQ(manager.getFirstAsset(), nullptr);
    EXPECT_FALSE(files::exists(cache + "x"));
    EXPECT_THAT(java.events("EVT_decompress_fail"), testing::ElementsAre(Json{{"evt_id", 1}}));
    EXPECT_EQ(java.events("EVT_download_fail").at(0)["evt_id"], 2);

    // The list stays as it was; the file merely appears on the server. The next check is enough to
    // turn the failed bundle 2 into a ready one.
    publish("late.zip", {{"config.json", "{}"}});
    update();
    EXPECT_EQ(manager.findAssetById(1)->st, State::kFailed);
    EXPECT_EQ(manager.findAssetById(2)->st, State::kReady);
}

TEST_F(TimedEventsTest, ABundleThatFailsLeavesNoFilesAndOneThatTheListNoLongerNamesGoes) {
    const std::string megabyte(1 << 20, '\0');
    // One byte over the limit for an entry. It comes after two entries that are within it, so the
    // test covers a bundle that is partly good, and nothing of it may stay in the cache.
    const std::string tooLarge(zip::Limits().entryBytes + 1, '\0');
    publish("large.zip", {{"config.json", "{}"}, {"a.bin", megabyte}, {"b.bin", tooLarge}}, true);
    publish("good.zip", {{"config.json", "{}"}});
    offer({"large.zip", "good.zip", "absent.zip"});
    update();
    // Confirms the setup: the zip is smaller than a.bin alone, so its own size cannot be what gets
    // it refused.
    EXPECT_LT(files::size(content + "large.zip"), std::ssize(megabyte));
    EXPECT_EQ(manager.findAssetById(1)->st, State::kFailed);
    EXPECT_EQ(manager.findAssetById(3)->st, State::kFailed);
    EXPECT_THAT(java.events("EVT_decompress_fail"), testing::ElementsAre(Json{{"evt_id", 1}}));
    EXPECT_THAT(files::list(cache), testing::ElementsAre("2", "assets.json"));

    // Written by hand because offer() numbers from 1 and cannot list id 2 alone.
    files::write(content + "activities.json", dumpJson({{"bundles", {{{"id", 2}, {"file", "good.zip"}}}}}));
    update();
    EXPECT_EQ(manager.findAssetById(1), nullptr);
    EXPECT_EQ(manager.findAssetById(3), nullptr);
    EXPECT_EQ(manager.getFirstAsset()->id, 2);

    files::write(content + "activities.json", dumpJson({{"bundles", Json::array()}}));
    update();
    EXPECT_EQ(manager.getFirstAsset(), nullptr);
    EXPECT_THAT(files::list(cache), testing::ElementsAre("assets.json"));
    // The emptied list must have been saved as well, or bundle 2 would come back here.
    manager.loadLocalAssets();
    EXPECT_EQ(manager.findAssetById(2), nullptr);
}

/// A file that takes `bytes` of the room, but none of the disk.
void fillRoom(const std::string& file, std::uint64_t bytes) {
    // resize_file needs an existing file. Growing an empty one raises its size without writing
    // data.
    files::write(file, "");
    std::filesystem::resize_file(file, bytes);
}

TEST_F(TimedEventsTest, BundlesAreUnpackedOnlyWhileContentFromTheServerHasRoomOnTheDisk) {
    const std::string unpacked(64 << 10, '\0');
    const test::ZipEntries entries = {{"config.json", "{}"}, {"a.bin", unpacked}};
    publish("a.zip", entries, true);
    publish("b.zip", entries, true);
    // The zip and its unpacked files are on the disk together for a while, so a bundle needs room
    // for both.
    const std::uint64_t needs = files::size(content + "a.zip") + zip::unpackedSize(content + "a.zip").value();
    constexpr std::uint64_t kSpare = 4096;  // For the list of bundles, which grows meanwhile.
    // Leaves needs + 4096 bytes free. Once a.zip is unpacked and deleted, its 64 KiB stay taken,
    // and what remains is about the size of the small zip plus the spare.
    fillRoom(files::getWritablePath() + "event_permanent/filler",
             content_room::kMaxBytes - content_room::taken() - needs - kSpare);

    offer({"a.zip"});
    update();
    EXPECT_EQ(manager.findAssetById(1)->st, State::kReady);
    EXPECT_LE(content_room::taken(), content_room::kMaxBytes);

    // What is left is far less than the second one unpacks to.
    test::LogLines log;
    offer({"a.zip", "b.zip"});
    update();
    EXPECT_EQ(manager.findAssetById(2)->st, State::kFailed);
    EXPECT_THAT(files::list(cache), testing::ElementsAre("1", "assets.json"));
    // 64 KiB is between 0.06 and 0.07 MB, which one decimal shows as 0.1. The log was opened after
    // the first update, so this is the second bundle's line.
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::AllOf(testing::StartsWith("No room for event bundle 2: "),
                                                               testing::EndsWith("and it would add 0.1 MB"))));
    EXPECT_LE(content_room::taken(), content_room::kMaxBytes);
}

/// The most that the folders of content from the server held at any moment while it lived, as the disk says.
class DiskPeak {
public:
    // Starts a thread that walks the folders over and over and keeps the largest total it has
    // seen.
    explicit DiskPeak(std::vector<std::string> folders)
        : _folders(std::move(folders)), _watcher([this] {
              while (!_done) _peak = std::max(_peak.load(), measure());
          }) {}
    // A std::thread that is destroyed while joinable ends the program, so a test that leaves early
    // still has to join.
    ~DiskPeak() { stop(); }

    // Joins before it reads the peak, so the last walk counts. It may be called again, as the
    // destructor does, since joinable() is false by then.
    std::uint64_t stop() {
        _done = true;
        if (_watcher.joinable()) _watcher.join();
        return _peak;
    }

private:
    std::uint64_t measure() const {
        namespace fs = std::filesystem;
        std::uint64_t total = 0;
        for (const std::string& folder : _folders) {
            // Files come and go during the walk. Error codes are used because an exception that
            // left the watcher's thread would end the program; an error here ends the walk of this
            // folder.
            std::error_code error;
            for (fs::recursive_directory_iterator each(folder, error), end; !error && each != end;
                 each.increment(error)) {
                std::error_code sizeError;
                if (each->is_regular_file(sizeError)) total += each->file_size(sizeError) * !sizeError;
            }
        }
        return total;
    }

    const std::vector<std::string> _folders;
    std::atomic<bool> _done = false;
    std::atomic<std::uint64_t> _peak = 0;
    // Must stay the last member: the thread starts at once and uses the three above.
    std::thread _watcher;
};

TEST_F(TimedEventsTest, BundlesOfferedAtOnceTakeTheRoomInTurnAndNoneMoreThanIsLeft) {
    constexpr int kBundles = 8;
    // Stored, not deflated, so a zip is about as large as its folder. Eight zips side by side
    // would take some 2 MiB, while the room is about 1 MiB.
    const test::ZipEntries entries = {{"config.json", "{}"}, {"a.bin", std::string(256 << 10, 'x')}};
    std::vector<std::string> zips;
    for (int each = 1; each <= kBundles; ++each) {
        zips.push_back("b" + std::to_string(each) + ".zip");
        publish(zips.back(), entries);
    }
    // Room for one bundle's zip and folder at a time, and the folders of two more.
    const std::uint64_t zipBytes = files::size(content + zips[0]);
    const std::uint64_t unpacked = zip::unpackedSize(content + zips[0]).value();
    constexpr std::uint64_t kSpare = 4096;  // For the list of bundles, which grows meanwhile.
    const std::string permanent = files::getWritablePath() + "event_permanent";
    // After one, two and three bundles, the room left is a zip plus 2, 1 and 0 folders, and the
    // spare. The fourth zip would still fit, but not its folder, hence 3 ready and 5 refused.
    fillRoom(permanent + "/filler", content_room::kMaxBytes - content_room::taken() - zipBytes - 3 * unpacked - kSpare);

    test::LogLines log;
    // Watching starts before the list is offered, so the downloads are covered from their
    // beginning.
    DiskPeak peak({permanent, files::getWritablePath() + "event_cache"});
    offer(zips);
    update();
    EXPECT_LE(peak.stop(), content_room::kMaxBytes);

    int ready = 0;
    // Which bundles win is left open; the test fixes how many do, and that none is stuck in
    // another state.
    for (int id = 1; id <= kBundles; ++id) {
        const EventAsset* asset = manager.findAssetById(id);
        EXPECT_TRUE(asset->st == State::kReady || asset->st == State::kFailed) << id;
        ready += asset->st == State::kReady;
    }
    EXPECT_EQ(ready, 3) << "each in turn, while there is room";
    EXPECT_EQ(std::ssize(files::list(cache)), ready + 1) << "the failed ones leave no files";
    EXPECT_EQ(
        std::ranges::count_if(log.lines, [](const std::string& line) { return line.starts_with("No room for "); }),
        kBundles - ready);
}

TEST_F(TimedEventsTest, ADownloadCutOffByTheEndOfTheAppCountsAsFailedAndLeavesNoFiles) {
    // The 7 is not an object; it must be passed over without losing bundle 5 behind it.
    files::write(cache + "assets.json",
                 toMsgPack(Json::parse(R"({"assets": [{"id": 4, "st": 1}, 7, {"id": 5, "st": 3}]})")));
    // Bundle 4 leaves a zip, a folder and a half-unpacked folder, and loading has to clear away
    // all three. The folder of bundle 5 must survive.
    for (const char* left : {"4.zip", "4/config.json", "4.unpacking/config.json", "5/config.json"}) {
        files::write(cache + left, "{}");
    }
    manager.loadLocalAssets();
    EXPECT_EQ(manager.findAssetById(4)->st, State::kFailed);
    EXPECT_THAT(files::list(cache), testing::ElementsAre("5", "assets.json"));
}

TEST_F(TimedEventsTest, ABundleReplacedWhileItDownloadsLeavesNothingBehind) {
    publish("old.zip", {{"old.txt", ""}});
    publish("new.zip", {{"new.txt", ""}});
    offer({"old.zip"});
    server.hold("/old.zip");
    // Not update(): the list has to change while the answer for old.zip is still held back.
    manager.checkUpdate();
    server.waitFor("/old.zip");

    offer({"new.zip"});
    manager.checkUpdate();
    // The old answer is released once the manager knows the new URL, so it arrives for an id that
    // now belongs to another file.
    test::pumpUntil([&] { return manager.findAssetByUrl(server.getOrigin() + "/new.zip") != nullptr; });
    server.release("/old.zip");
    ASSERT_TRUE(settle(20));
    EXPECT_EQ(manager.findAssetById(1)->st, State::kReady);
    EXPECT_THAT(files::list(cache + "1"), testing::ElementsAre("new.txt"));
}

TEST_F(TimedEventsTest, TheStoreRunsTheFirstReadyBundleAndKeepsItsValues) {
    // In this zone July has summer time, two hours ahead of UTC. Reading 07:30 that way would give
    // 05:30 UTC, so the expected 06:30 proves the fixed offset of one hour. tzset() makes the C
    // library take up the new value.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    publish("a.zip", {{"config.json", R"({"start": "2024-07-05 07:30", "end": "2024-07-06"})"}});
    offer({"a.zip", "a.zip"});
    // Two odd states: a string in place of an object, which must read as a count of 0, and a count
    // of true, which must read as 1.
    files::write(files::getWritablePath() + "event_states", toMsgPack({{"1", "damaged"}, {"2", {{"fc", true}}}}));
    FairStore store;
    EXPECT_EQ(store.getActiveEvent(), nullptr);

    update();
    BaseGameEvent* event = store.getActiveEvent();
    EXPECT_EQ(event->getStartTime(), 1720161000) << "06:30 UTC: standard time, also in summer";
    // The end in config.json has a date but no time of day, and that reads as 0.
    EXPECT_EQ(event->getEndTime(), 0);
    EXPECT_EQ(event->getFinishCount(), 0);
    event->setFinishCount(5);
    store.removeEvent(event);
    EXPECT_FALSE(files::isDirectory(cache + "1"));
    EXPECT_EQ(store.getActiveEvent()->getId(), 2);
    EXPECT_EQ(store.getActiveEvent()->getFinishCount(), 1);

    server.writeOverride("activities.json", {{"disabled", {1, 2}}});
    update();
    EXPECT_EQ(store.getActiveEvent(), nullptr);
    // The values outlive both the removed event and its bundle, and have replaced the damaged
    // string.
    EXPECT_EQ(parseMsgPackFile(files::getWritablePath() + "event_states")["1"], (Json{{"fc", 5}, {"st", 2}}));
}

TEST_F(TimedEventsTest, AchievementsAreAppendedAndBrokenLinesSkipped) {
    files::write(files::getWritablePath() + "event_achv", "{\"evt_id\":1}\n{broken\n");
    FairStore store;
    // The file holds one achievement per line, so the line break in the name must be stored
    // escaped. The time does not fit into 32 bits, which would show a narrowing on the way.
    store.saveAchv(makeRef<BaseEventAchv>(Json{{"evt_id", 2}, {"evt_name", "Two\nlines"}, {"achv_time", 1LL << 40}}));

    BaseEventStore::Achvs loaded;
    store.loadAchvs([&](const BaseEventStore::Achvs& achvs) { loaded = achvs; });
    ASSERT_TRUE(settle(20));
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0]->getEventId(), 1);
    EXPECT_EQ(loaded[1]->getEventName(), "Two\nlines");
    EXPECT_EQ(loaded[1]->getAchvTime(), 1LL << 40);
}

TEST(EventAchievements, AFileLargerThanAnyStateIsSetAsideUnreadAndTheListStartsAfresh) {
    const std::string path = files::getWritablePath() + "event_achv";
    // The file starts with a valid line, so an empty list below shows that not even its beginning
    // was used.
    ASSERT_TRUE(test::makeHugeFile(path, "{\"evt_id\":1}\n"));
    EXPECT_TRUE(test::withLittleMemory([&] {
        test::LogLines log;
        FairStore store;
        std::vector<int> ids{-1};
        const auto load = [&] {
            ids.clear();
            store.loadAchvs([&](const BaseEventStore::Achvs& achvs) {
                for (const auto& achv : achvs) ids.push_back(achv->getEventId());
            });
            return settle(20);
        };
        if (!load() || !ids.empty()) return false;
        store.saveAchv(makeRef<BaseEventAchv>(Json{{"evt_id", 2}}));
        // A single log line for both loads: the large file was moved away by the first, and the
        // second found a fresh file with just id 2.
        return load() && ids == std::vector{2} && log.lines.size() == 1 &&
               log.lines[0].find("holds 4294967296 bytes") != std::string::npos;
    }));
    EXPECT_EQ(files::size(path + ".damaged"), test::kHugeFileBytes);
}

}  // namespace
