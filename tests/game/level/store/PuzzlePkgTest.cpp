/*
 * Checks a package of levels that can be read from two homes, the built-in one under the assets
 * and the remote one in the writable path, and the update that fills the remote home from a
 * server. A test writes packages into these homes, publishes an offer, lets the update run over
 * some frames, and then compares level ids, which tell where each level came from. Many tests also
 * ask a second launch, because that one sees only what is on the disk. The rule behind most of
 * them is that a build is taken whole or not at all, and that the levels in use stay until then.
 */
#include <gmock/gmock.h>

#include <climits>
#include <filesystem>
#include <limits>

#include "Velko/Classes/cache/ContentRoom.h"
#include "engine/core/Format.h"
#include "game/level/model/LevelBounds.h"
#include "game/level/store/PlayHistory.h"
#include "game/level/store/PuzzlePkg.h"
#include "tests/game/level/store/PackageFixture.h"
#include "tests/support/HeavyLevels.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestServer.h"

using namespace engine;
using Home = PuzzlePkg::Type;

namespace {

class PuzzlePkgTest : public test::PackageFixture {
protected:
    // Ids 1 to 5 of build 12 are what the tests expect whenever the package falls back to its
    // built-in levels.
    PuzzlePkgTest() { writePackage(assets + "classic/", 12, {{1, 2}, {3, 4}, {5}}); }

    // Each call makes a new package over the same files, which stands for a relaunch of the game.
    RefPtr<PuzzlePkg> launch() { return makeRef<PuzzlePkg>(PuzzleType::kNormal, history); }

    /// Answers the chunks' paths on the server.
    std::vector<std::string> publish(int build, const std::vector<Ids>& chunks) {
        // Only the entries in resources get a url; those in download keep theirs empty.
        PkgInfo offer = writePackage(content + "levels/", build, chunks);
        std::vector<std::string> paths;
        for (Resource& chunk : offer.resources) {
            // This is the name writeChunk gave the file, so the url leads to it.
            chunk.url = "levels/" + md5(chunk.md5);
            paths.push_back("/" + chunk.url);
        }
        files::write(content + "levels/default.json", dumpJson(offer));
        return paths;
    }

    // checkUpdate only starts the work, and its effect shows after frames have run.
    static void update(PuzzlePkg& package) {
        package.checkUpdate();
        test::runFrames();
    }

    // A data.meta that can't be parsed counts as an empty Json, so a test can ask for the build
    // even after a refusal has left nothing behind.
    int storedBuild() const {
        return opt<int>(tryParseMsgPack(files::read(remote + "data.meta")).value_or(Json()), "buildNum");
    }

    // A level that can't be read is listed as 0, which keeps the others at their places.
    static Ids idsOf(const PuzzlePkg& package) {
        Ids ids;
        for (int i = 0; i < package.getPuzzleCount(); ++i) {
            const Puzzle* puzzle = package.loadPuzzleFromFile(i);
            ids.push_back(puzzle ? puzzle->id : 0);
        }
        return ids;
    }

    // Must be declared before the server, which is constructed from it.
    const std::string content = writable + "test-content/";
    const std::string remote = writable + "classic/";
    test::TestServer server{content};
    PlayHistory history;
};

TEST_F(PuzzlePkgTest, NumbersLevelsAcrossChunks) {
    const auto package = launch();
    EXPECT_EQ(idsOf(*package), range(1, 5));
    // With two levels to a chunk, index 3 is the second level of the second chunk.
    EXPECT_EQ(package->loadPuzzleFromFile(3)->index, 3);
    for (const int outside : {-1, 5, 6}) EXPECT_EQ(package->loadPuzzleFromFile(outside), nullptr);
    // The cut is the size of the first chunk, as writePackage records it.
    EXPECT_EQ(package->getPkgInfo(), "Classic,BuildIn,12,v,cut:2,pkgs:3,count:5");
}

TEST_F(PuzzlePkgTest, UsesTheRemoteHomeOnlyWhenItIsAsNewAndAsComplete) {
    const std::vector<Ids> three = {{7, 8}, {9, 10}, {11}};
    writePackage(remote, 12, three);
    // An equal build number is enough for the remote home, as long as it has as many levels.
    EXPECT_EQ(idsOf(*launch()), range(7, 5));
    writePackage(remote, 11, three);
    EXPECT_EQ(launch()->getSource(), Home::kBuildIn);
    // Build 13 is newer, but has four levels against the five built in.
    writePackage(remote, 13, {{7, 8}, {9, 10}});
    EXPECT_EQ(launch()->getSource(), Home::kBuildIn);
    files::write(remote + "data.meta", "rubbish");
    EXPECT_EQ(launch()->getSource(), Home::kBuildIn);
}

TEST_F(PuzzlePkgTest, AnUpdateCopiesWhatItHasDownloadsTheRestAndRetriesABadChunk) {
    const auto paths = publish(13, {{1, 2}, {3, 4}, {5, 6}});
    const std::string good = files::readText(content + paths[2]);
    // The answer has the announced size but the wrong content, so its length alone can't give it
    // away.
    server.answer(paths[2], 200, std::string(good.size(), 'x'));
    // A file that belongs to no build; the count of files at the end shows that it was removed.
    files::write(remote + "stray", "x");

    const auto package = launch();
    update(*package);
    test::runSeconds(9.5f);
    // The first two chunks equal built-in ones and are copied, so the only request is for the
    // third. It is still the only one after 9.5 seconds, as a retry waits about ten.
    EXPECT_EQ(server.count("/levels/"), 1);
    EXPECT_EQ(package->getSource(), Home::kBuildIn);
    EXPECT_EQ(idsOf(*launch()), range(1, 5)) << "a launch in between still has the built-in levels";

    server.answer(paths[2], 200, good + "more than was announced");
    test::runSeconds(1);
    EXPECT_EQ(server.count("/levels/"), 2);
    // A download is cut off at the announced size, so a server can't fill the disk with a longer
    // answer.
    EXPECT_LE(files::size(remote + files::fileName(paths[2])), std::ssize(good));

    server.answerNormally(paths[2]);
    test::runSeconds(10);
    EXPECT_EQ(package->getSource(), Home::kRemote);
    EXPECT_EQ(idsOf(*package), range(1, 6));
    EXPECT_EQ(idsOf(*launch()), range(1, 6));
    // Three chunks and data.meta.
    EXPECT_EQ(files::list(remote).size(), 4u);
}

TEST_F(PuzzlePkgTest, AChunkThatIsDamagedOnDiskIsDoneWithoutAndThenFetchedAgain) {
    const auto paths = publish(13, {{7, 8}, {9, 10}, {11}});
    update(*launch());
    // Empties the second chunk while data.meta still names build 13.
    files::write(remote + files::fileName(paths[1]), "");

    const auto package = launch();
    // One bad chunk makes the whole remote home unusable: built-in and downloaded levels are not
    // mixed.
    EXPECT_EQ(idsOf(*package), range(1, 5));
    // The offer is still build 13, so the damage must be reason enough to fetch, though the number
    // is not newer.
    update(*package);
    EXPECT_EQ(idsOf(*package), range(7, 5));
}

TEST_F(PuzzlePkgTest, AChunkThatMovesToAnotherPlaceIsNotRemovedAsSuperseded) {
    writePackage(remote, 12, {{1, 2}, {3, 4}, {5, 6}, {7}});
    // The first two chunks swap places and {7} is dropped. Cleaning up by place would delete a
    // file that the new build still needs.
    publish(13, {{3, 4}, {1, 2}, {5, 6}});
    const auto package = launch();
    update(*package);
    EXPECT_EQ(idsOf(*package), (Ids{3, 4, 1, 2, 5, 6}));
    // Three chunks and data.meta, so the chunk of level 7 is gone.
    EXPECT_EQ(files::list(remote).size(), 4u);
}

TEST_F(PuzzlePkgTest, AChunkInUseIsNeverFetchedAgainOverItself) {
    writePackage(remote, 13, {{7, 8}, {9, 10}, {11, 12}});
    // The chunks in use move up a place, and the server spoils them should they be asked for.
    const auto paths = publish(14, {{9, 10}, {11, 12}, {7, 8}});
    for (const std::string& path : paths) server.answer(path, 200, std::string(300, 'x'));
    const auto package = launch();
    EXPECT_EQ(idsOf(*package), range(7, 6));
    update(*package);
    // All three chunks are found on the disk by their content, whatever their place, so none is
    // asked for.
    EXPECT_EQ(server.count("/levels/"), 0);
    EXPECT_EQ(idsOf(*package), (Ids{9, 10, 11, 12, 7, 8}));
    EXPECT_EQ(idsOf(*launch()), (Ids{9, 10, 11, 12, 7, 8}));
}

TEST_F(PuzzlePkgTest, DownloadedLevelsThatCannotBeReadAnyMoreGiveWayToTheBuiltInOnes) {
    const PkgInfo stored = writePackage(remote, 13, {{7, 8}, {9, 10}, {11}});
    const auto package = launch();
    EXPECT_EQ(package->loadPuzzle(1)->id, 8);
    // Spoils the chunks after one level was read from them, while the package is in use.
    for (const Resource& chunk : stored.download) files::write(package->getDataFile(Home::kRemote, chunk), "x");

    test::LogLines log;
    const Puzzle* standIn = package->loadPuzzle(1);
    ASSERT_NE(standIn, nullptr);
    // Index 1 is level 8 in the remote home and level 2 in the built-in one. The player keeps the
    // place and gets the other level.
    EXPECT_EQ(standIn->id, 2);
    EXPECT_EQ(package->getSource(), Home::kBuildIn);
    EXPECT_TRUE(std::ranges::any_of(log.lines, [](const std::string& line) {
        return line.find("levels of build 13 refused: level 1 ") != std::string::npos;
    }));
    // The fallback outlasts this package: a later launch doesn't return to the spoiled chunks.
    EXPECT_EQ(idsOf(*launch()), range(1, 5));
}

TEST_F(PuzzlePkgTest, ABuildIsFetchedOnlyWhileContentFromTheServerHasRoomOnTheDisk) {
    const std::string filler = writable + "filler/room";
    // Makes the filler's directory count towards the room, so that its size can use the room up.
    orrin::content_room::watch(files::directory(filler));
    files::write(filler, "");
    // Sizes the filler so that, once the chunks at the paths have come, the spare bytes are left.
    // The filler is emptied first, or taken() would count its old size. A spare of 0 is an exact
    // fit, and -1 makes the filler one byte larger, which leaves the chunks one byte short.
    const auto fill = [&](const std::vector<std::string>& paths, int64_t spare) {
        int64_t needs = 0;
        for (const std::string& path : paths) needs += files::size(content + path);
        std::filesystem::resize_file(filler, 0);
        std::filesystem::resize_file(filler, orrin::content_room::kMaxBytes - orrin::content_room::taken() - needs +
                                                 static_cast<uint64_t>(-spare));
    };
    // Just room for all of its chunks.
    fill(publish(13, {{7, 8}, {9, 10}, {11}}), 0);
    const auto package = launch();
    update(*package);
    EXPECT_EQ(idsOf(*package), range(7, 5));
    EXPECT_EQ(storedBuild(), 13);

    // A byte short of room for the last: the chunks that came are dropped, and the levels in use stay.
    const auto paths = publish(14, {{21, 22}, {23, 24}, {25}});
    fill(paths, -1);
    test::LogLines log;
    update(*package);
    // The last chunk is not even asked for, since its announced size already shows that it won't
    // fit.
    EXPECT_EQ(server.count(paths[2]), 0);
    EXPECT_EQ(idsOf(*package), range(7, 5));
    EXPECT_EQ(idsOf(*launch()), range(7, 5));
    EXPECT_EQ(storedBuild(), 13);
    // The three chunks of build 13 and its data.meta; nothing of build 14 is left.
    EXPECT_EQ(files::list(remote).size(), 4u);
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr(
                               "No room for Classic levels of build 14: content from the server takes 256.0 MB of")));
}

TEST_F(PuzzlePkgTest, IgnoresABuildThatIsNotNewer) {
    publish(11, {{7, 8}, {9, 10}, {11, 12}});
    const auto package = launch();
    update(*package);
    EXPECT_EQ(idsOf(*package), range(1, 5));

    // The same build number with other levels: the number decides, not the content.
    writePackage(remote, 12, {{1, 2}, {3, 4}, {5}});
    publish(12, {{7, 8}, {9, 10}, {11, 12}});
    update(*launch());
    EXPECT_EQ(server.count("/levels/"), 0);
}

TEST_F(PuzzlePkgTest, AChunkThatArrivesAfterANewerOfferIsNotRecordedAsThatOffers) {
    const std::string outdated = publish(13, {{7, 8}, {3, 4}, {5}})[0];
    // Holds back the answer, so that it can arrive after the next offer.
    server.hold(outdated);
    const auto package = launch();
    package->checkUpdate();
    server.waitFor(outdated);

    publish(14, {{9, 10}, {3, 4}, {5}});
    package->checkUpdate();
    // Waits for the second request for an offer, so that the old chunk is released only once the
    // newer check is under way.
    server.waitFor("online_release/", 2);
    server.release(outdated);
    test::runFrames();
    // Had the late chunk been recorded in the first place of build 14, levels 7 and 8 would stand
    // here.
    EXPECT_EQ(idsOf(*package), (Ids{9, 10, 3, 4, 5}));
    EXPECT_EQ(storedBuild(), 14);
}

/// Each would stall the physics or exhaust memory if it were played, and each passes the digest of its chunk.
std::vector<Json> levelsOutOfBounds() {
    const Json ball = {{"p", {100, 100}}, {"n", 1}, {"color", true}, {"min", 9}, {"max", 12}};
    const Json pin = {{"h", {100, 200}}, {"t", {300, 200}}};
    Json countless = {{"b", {ball}}};
    countless["b"][0]["n"] = INT_MAX;
    // Of the radii that may be drawn, those of 40 and more make big balls, ten each once split.
    const Json mayDrawBig = {
        {"p", {100, 100}}, {"n", level_bounds::kMaxBalls / kBallsPerBigBall + 1}, {"min", 39.9}, {"max", 40.1}};
    // NaN fails every comparison, so a check that only looks for values too small or too large
    // would let it through. Levels are packed as MessagePack, which can carry NaN and infinity
    // where JSON text can't.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Each map breaks a bound on a count, a place, a size or the load on the physics. The places
    // -0.5 and 1334.5 are half a unit outside, while the next test shows that 0 and 1334 are
    // accepted.
    return {countless,
            {{"b", {mayDrawBig}}},
            {{"b", {ball}}, {"p", {{{"h", {nan, 200}}, {"t", {300, 200}}}}}},
            {{"b", {ball}}, {"p", {{{"h", {100, 200}}, {"t", {infinity, 200}}}}}},
            {{"b", {ball}}, {"bomb", {{100, -infinity}}}},
            {{"b", {ball}}, {"sz", {nan, 1334}}},
            {{"b", {ball}}, {"p", std::vector<Json>(level_bounds::kMaxPins + 1, pin)}},
            {{"b", {ball}}, {"sz", {750, level_bounds::kMaxHeight + 1}}},
            {{"b", {ball}}, {"bomb", {{-0.5, 500}}}},
            {{"b", {ball}}, {"stab", {{100, 1334.5}}}},
            {{"b", {ball}}, {"c", {{{"pts", std::vector<Json>(50'000, {10, 10})}}}}},
            // One ball past a knot that the physics can undo in a frame, and balls a little too large for the room.
            test::heavy::mapOf(*test::heavy::knot(1)),
            test::heavy::mapOf(*test::heavy::heap(1.001f))};
}

TEST_F(PuzzlePkgTest, ABuildWithOneLevelOutOfBoundsIsRefusedWholeAndALaterGoodBuildIsTaken) {
    for (const Json& level : levelsOutOfBounds()) {
        // Only level 10, in the second chunk, is bad; the other four are plain and must be refused
        // with it.
        levels = {{10, level}};
        publish(999, {{7, 8}, {9, 10}, {11}});
        test::LogLines log;
        const auto package = launch();
        update(*package);
        EXPECT_EQ(idsOf(*package), range(1, 5)) << level.dump().substr(0, 80);
        EXPECT_EQ(idsOf(*launch()), range(1, 5));
        EXPECT_NE(storedBuild(), 999);
        // No chunk of the refused build stays. A data.meta may remain, but it doesn't carry the
        // number 999.
        EXPECT_EQ(files::list(remote).size(), files::exists(remote + "data.meta") ? 1u : 0u);
        EXPECT_TRUE(std::ranges::any_of(log.lines, [](const std::string& line) {
            return line.find("levels of build 999 refused: level 10 ") != std::string::npos;
        })) << level.dump().substr(0, 80);
    }

    // At the bounds of a knot and of a place; and of the balls' room.
    Json atTheBound = test::heavy::mapOf(*test::heavy::knot());
    // A bomb exactly on the edges, where the smallest step outwards would be refused.
    atTheBound["bomb"] = {{0, 1334}};
    levels = {{10, atTheBound}, {11, test::heavy::mapOf(*test::heavy::heap())}};
    // 14 is lower than the refused 999, so a refused build must not count as the newest seen.
    publish(14, {{7, 8}, {9, 10}, {11}});
    update(*launch());
    EXPECT_EQ(idsOf(*launch()), range(7, 5));
    EXPECT_EQ(storedBuild(), 14);
}

TEST_F(PuzzlePkgTest, AnIndexIsBoundedInItsLevelsAndNamesEachOnce) {
    constexpr int kMaxLevels = 1000;
    // Makes an index that names the first id of its chunk the given number of times and leaves out
    // the others.
    const auto repeated = [](int copies) { return [copies](const Ids& ids) { return Ids(copies, ids[0]); }; };
    struct Case {
        std::vector<Ids> chunks;
        std::function<Ids(const Ids&)> listing;
        const char* refusal;  ///< Empty when the build is fetched again later, as a damaged one.
    };
    // The first index runs from 7 to 1007, one level too many. The second lists 7, 8, 7, so a
    // repeat must be found even when it isn't next to the first.
    const std::vector<Case> cases = {
        {{range(7, kMaxLevels + 1), {3000}, {3001}}, nullptr, "an index of 1001 levels, and a chunk may hold 1000"},
        {{{7, 8}, {9, 10}, {11}},
         [](Ids ids) {
             ids.push_back(ids[0]);
             return ids;
         },
         "level 7 twice"},
        {{{7, 8}, {9, 10}, {11}}, repeated(3), "level 7 twice"},
        // What came from outside: a small chunk whose index holds one id 200,000 times, larger than an index may be.
        {{{7, 8}, {9, 10}, {11}}, repeated(200'000), ""},
    };
    int build = 100;
    for (const Case& each : cases) {
        listing = each.listing;
        publish(++build, each.chunks);
        // Reset so that packages written later list their own ids again.
        listing = nullptr;
        test::LogLines log;
        const auto package = launch();
        update(*package);
        EXPECT_EQ(idsOf(*package), range(1, 5)) << build;
        EXPECT_NE(storedBuild(), build);
        // With an empty refusal the text ends after "refused: ", so it would match a refusal for
        // any reason, and none may be logged.
        const std::string refusal = format("levels of build %d refused: %s", build, each.refusal);
        EXPECT_EQ(std::ranges::count_if(
                      log.lines, [&](const std::string& line) { return line.find(refusal) != std::string::npos; }),
                  *each.refusal ? 1 : 0)
            << build;
    }

    // At the bound.
    publish(++build, {range(1000, kMaxLevels), range(2000, kMaxLevels), {3000}});
    const auto package = launch();
    update(*package);
    EXPECT_EQ(storedBuild(), build);
    EXPECT_EQ(package->getPuzzleCount(), 2 * kMaxLevels + 1);
    // The cut is 1000, so index 1005 is place 5 of the second chunk, which starts at id 2000.
    EXPECT_EQ(package->loadPuzzleFromFile(kMaxLevels + 5)->id, 2005);
}

TEST_F(PuzzlePkgTest, TheLevelsInUseStayWhileABuildArrivesAndWhenItIsRefused) {
    writePackage(remote, 13, {{7, 8}, {9, 10}, {11}});
    // The bad level is in the second chunk, whose answer is held back, so the build can't be
    // judged before the release.
    levels = {{24, levelsOutOfBounds()[0]}};
    const auto paths = publish(999, {{21, 22}, {23, 24}, {25}});
    server.hold(paths[1]);
    const auto package = launch();
    package->checkUpdate();
    server.waitFor(paths[1]);
    test::pumpUntil([&] { return server.count("/levels/") == 2; });
    EXPECT_EQ(idsOf(*package), range(7, 5)) << "the first chunk of the new build waits for the others";

    server.release(paths[1]);
    test::runFrames();
    EXPECT_EQ(idsOf(*package), range(7, 5));
    EXPECT_EQ(idsOf(*launch()), range(7, 5));
    EXPECT_EQ(storedBuild(), 13);
    // The three chunks of build 13 and its data.meta: the refused chunks are gone and the old ones
    // untouched.
    EXPECT_EQ(files::list(remote).size(), 4u);
}

TEST_F(PuzzlePkgTest, AStoredBuildWithALevelOutOfBoundsGivesWayToTheBuiltInLevelsAndToAnyNewBuild) {
    levels = {{9, levelsOutOfBounds()[0]}};
    // Written straight into the remote home, so it hasn't passed the checks of an update.
    writePackage(remote, 999, {{7, 8}, {9, 10}, {11}});
    const auto package = launch();
    // Until the stored levels are checked, only the bad one is withheld, and the 0 marks its
    // place.
    EXPECT_EQ(idsOf(*package), (Ids{7, 8, 0, 10, 11})) << "a level out of bounds is never played";
    test::runSeconds(1);  // The stored levels are checked once the launch has shown its first frames.
    EXPECT_EQ(idsOf(*package), range(1, 5));
    EXPECT_EQ(idsOf(*launch()), range(1, 5));
    EXPECT_EQ(files::list(remote), std::vector<std::string>{"data.meta"});

    levels.clear();
    // Build 14 is taken although 999 was stored, because a refused build no longer blocks lower
    // numbers.
    publish(14, {{7, 8}, {9, 10}, {11}});
    update(*launch());
    EXPECT_EQ(idsOf(*launch()), range(7, 5));
}

}  // namespace
