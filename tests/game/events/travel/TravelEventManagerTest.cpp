/*
 * Checks how the travel manager turns stages into pieces and pieces into postcards, and how it
 * fetches, unpacks, stores and merges them, with files on disk and a local server. A full bar
 * becomes a piece through finishPiece, and a postcard's last piece moves the finished index on,
 * which makes the next event the one to download. The tests steer this by storing postcards,
 * publishing zips or holding answers, then read back the stored list, the requests and the logged
 * events. Downloads run in the background, so download() has to come before their results are
 * checked.
 */
#include <filesystem>

#include "Velko/Classes/cache/ContentRoom.h"
#include "engine/core/MainThread.h"
#include "engine/io/Zip.h"
#include "engine/scene/Scheduler.h"
#include "game/player/account/AccountStore.h"
#include "game/player/redeem/RedeemStore.h"
#include "tests/game/events/travel/TravelFixture.h"
#include "tests/support/LogLines.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using State = TravelEvent::State;

namespace {

class Travel : public TravelFixture {
protected:
    // The anonymous account comes first, and frames run so that it is in place before the Facebook
    // answer arrives. Merges need this, as a guest's are not sent. The last step lets the requests
    // that follow come to an end.
    static void signIn() {
        AccountStore::shared()->signInAnonymously(nullptr);
        test::runFrames();
        AccountStore::shared()->onFacebookRsp("ada", "secret", "Ada", "");
        download();
    }

    static std::vector<int> postcards() {
        std::vector<int> indices;
        for (const EventAchievement& postcard : travel().getAchievements()) indices.push_back(postcard.eventIndex);
        return indices;
    }

    // Reads the latest merge request and the first group in it. There must have been one, since
    // `back()` on an empty list is undefined.
    std::vector<int> lastUpload() const {
        const Json body = server.requests("accountData/achievement").back().json();
        std::vector<int> indices;
        for (const Json& entry : body["achievements"][0]["l"]) indices.push_back(entry["id"]);
        return indices;
    }

    // Must be set before the sync that is to receive it. `groups` is the bare JSON array; the
    // envelope with its code of 0 is added here.
    void answerMergesWith(const char* groups) {
        const Json reply{{"code", 0}, {"payload", {{"accountAchievements", Json::parse(groups)}}}};
        server.answer("accountData/achievement", 200, reply.dump());
    }

    /// Runs the download worker, but no frames, which would wait for a request that is held.
    static void tickWorker(int steps) {
        for (int i = 0; i < steps; ++i) Scheduler::get().tick(0.101f);
    }

    // Null as long as the postcard has not given its car, which is how the tests tell whether it
    // has.
    static const Skin* eventCar() { return SkinManager::skinCar()->getSkinById(kCarId); }
};

TEST_F(Travel, StagesMakePiecesAndPiecesAPostcard) {
    travel().addEventStage(1);
    EXPECT_EQ(travel().finishPiece(true), nullptr) << "nothing counts before the event has arrived";
    travel().loadData();
    download();
    EXPECT_EQ(server.count("puzzles/travelEvent?start=1&length=1"), 1);
    EXPECT_THAT(files::list(dataPath("event")), ElementsAre("1"));
    EXPECT_EQ(travel().getEventState(), State::kReady);

    collect(3);
    // A piece takes two stages. From 0, +1 gives 1; +2 would make 3 and -2 would make -1, so both
    // are refused whole and not cut to fit. The next +1 fills the bar, and one more changes
    // nothing.
    for (const auto& [added, expected] : {std::pair{1, 1}, {2, 1}, {-2, 1}, {1, 2}, {1, 2}}) {
        travel().addEventStage(added);
        EXPECT_EQ(travel().getCurEventStage(), expected);
    }
    EXPECT_FALSE(travel().haveNewPostcard());

    const EventAchievement* postcard = travel().finishPiece(false);
    EXPECT_EQ(travel().getCurEventStage(), 0);
    EXPECT_TRUE(travel().haveNewPostcard());
    EXPECT_THAT(postcard->date, testing::MatchesRegex("../../...."));
    EXPECT_EQ(storedPostcards(), Json::array({{{"i", 1},
                                               {"t", -1},
                                               {"tt", -1},
                                               {"pi", 101},
                                               {"p", 4},
                                               {"d", postcard->date},
                                               {"n", " Place 1 , Land"}}}));
    EXPECT_EQ(Settings::getInt(Settings::kEventPuzzleId, -1), 0);
    download();
    EXPECT_EQ(activeIndex(), 2);
}

TEST_F(Travel, APostcardGivesItsSkinOnlyWhenFinishedAndTheChainEndsQuietly) {
    collect(4);
    collect(3);
    // Setting up the skins again with three pieces of four must not bring the car. The fourth
    // piece brings it, already loaded, and another setup has to find it again from what is stored.
    SkinManager::shared()->init();
    EXPECT_EQ(eventCar(), nullptr);
    collect(1);
    ASSERT_NE(eventCar(), nullptr);
    EXPECT_FALSE(eventCar()->isLoading());
    SkinManager::shared()->init();
    EXPECT_NE(eventCar(), nullptr);

    // The third event takes nine pieces and is the last on the server. Running out of events must
    // not be logged as a failed download.
    collect(9);
    EXPECT_EQ(travel().getFinishEventIndex(), 3);
    EXPECT_EQ(travel().getActiveEvent(), nullptr);
    EXPECT_THAT(java.events("Download_event_fail"), IsEmpty());
}

TEST_F(Travel, APostcardKeepsItsPiecesWhenItsFilesAreFetchedAgainAndLosesThemForAReplay) {
    storePostcards(R"([{"i": 1, "p": 3}])", 0);
    // Marks the event as begun. The three stored pieces and the new one then make four, which
    // shows that fetching the files did not start the count over.
    TravelEventManager::setEventState(State::kStarted);
    collect(1);
    EXPECT_EQ(travel().getFinishEventIndex(), 1);

    // Going back to 0 begins postcard 1 anew, so the next piece counts as 1 and not on top of the
    // earlier four.
    travel().forceUpdateEventIndex(0);
    collect(1);
    EXPECT_EQ(travel().findAchievement(1)->pieces, 1);
}

TEST_F(Travel, APostcardBegunHereAndFinishedOnAnotherPhoneGivesItsSkin) {
    collect(4);
    collect(1);
    // A finished index of 1 does not reach postcard 2, begun here with one piece. Index 2 does,
    // and the skin comes although three pieces were never collected here.
    travel().updateFinishEventIndex(1);
    EXPECT_EQ(eventCar(), nullptr);
    travel().updateFinishEventIndex(2);
    EXPECT_NE(eventCar(), nullptr);
    EXPECT_EQ(storedPostcards()[1]["t"], 2);
}

TEST_F(Travel, ABadZipNeverBecomesTheCurrentEventAndTheNextTryCanSucceed) {
    // The checksum announced does not match the zip, so the file is thrown away and the event
    // folder stays empty.
    publish(1, filesOf(1), "AAAAAAAAAAAAAAAAAAAAAA==");
    download();
    EXPECT_THAT(files::list(dataPath("event")), IsEmpty());
    EXPECT_THAT(java.events("Download_event_fail"), ElementsAre(Json{{"reason", "md5"}}));

    test::ZipEntries escaping = filesOf(1);
    // One entry that leads out of the event's folder makes the whole zip fail. Its checksum is
    // right, though, so the zip itself stays on the disk, which is why the loop below needs two
    // tries.
    escaping.emplace_back("../x", "outside");
    publish(1, escaping);
    travel().loadData();
    download();
    EXPECT_EQ(travel().getEventState(), State::kUnpackFailed);
    EXPECT_THAT(files::list(dataPath("event")), ElementsAre("1.zip")) << "and no half of a folder";

    publish(1, filesOf(1));
    for (int attempt = 0; attempt < 2; ++attempt) {  // The first only gets rid of the old zip.
        travel().loadData();
        download();
    }
    EXPECT_EQ(activeIndex(), 1);
}

TEST_F(Travel, AnEventIsUnpackedOnlyWhileContentFromTheServerHasRoomOnTheDisk) {
    const std::string zip = dataPath("content/event/1.zip");
    const std::uint64_t unpacked = zip::unpackedSize(zip).value();
    const std::string filler = dataPath("filler/room");
    // The filler's folder is watched, so its size sets how much room is left. It is still empty
    // when the room is measured. With a limit of 1000, 100 taken, a zip of 50 and 200 unpacked, it
    // becomes 651: once the zip is there, 801 are taken and 199 free, one too few.
    orrin::content_room::watch(files::directory(filler));
    files::write(filler, "");
    travel();
    // Room for the zip, and for all but a byte of what it unpacks to.
    std::filesystem::resize_file(filler, orrin::content_room::kMaxBytes - orrin::content_room::taken() -
                                             static_cast<std::uint64_t>(files::size(zip)) - unpacked + 1);
    test::LogLines log;
    travel().loadData();
    download();
    EXPECT_EQ(travel().getEventState(), State::kUnpackFailed);
    EXPECT_THAT(files::list(dataPath("event")), ElementsAre("1.zip")) << "and no half of a folder";
    EXPECT_THAT(log.lines, Contains(HasSubstr("No room for travel event 1: ")));

    // By now taken() includes the filler and the zip, so the filler's own size is added back. In
    // the same numbers, 1000 - 801 - 200 + 651 = 650, which leaves exactly the 200 needed: content
    // may fill the room to its last byte.
    std::filesystem::resize_file(filler, orrin::content_room::kMaxBytes - orrin::content_room::taken() - unpacked +
                                             std::filesystem::file_size(filler));
    travel().loadData();
    download();
    EXPECT_EQ(activeIndex(), 1);
}

TEST_F(Travel, ADownloadThatHasBeenOvertakenDoesNotBecomeCurrent) {
    travel();
    test::runFrames();
    server.hold("/event/1.zip");
    tickWorker(2);
    // The request must have reached the server before the index moves, or there would be no
    // download to overtake.
    server.waitFor("/event/1.zip");
    travel().updateFinishEventIndex(2);
    server.release("/event/1.zip");
    // The zip of event 1 arrives only now. Two events count as finished by then, so the manager
    // has to go on to the third.
    download();
    EXPECT_EQ(activeIndex(), 3);
    EXPECT_EQ(travel().getActiveAchi()->puzzleId, 103);
}

TEST_F(Travel, DownloadsStartByPrioritySixAtATimeAndEndByTheirFile) {
    std::vector<int> answered;
    // Queued from 8 down to 1, so the low numbers can come first only by priority, not by the
    // order of the calls.
    for (int index = 8; index >= 1; --index) {
        const auto event = makeRef<TravelEvent>(index);
        event->resource = server.getOrigin() + "/event/1.zip";
        event->md5 = orrin::computeFileMD5(dataPath("content/event/1.zip"));
        // All eight share one zip. A failure would be noted as a negative number, which neither
        // expectation below accepts.
        event->loadAsset([&, index](bool ok) { answered.push_back(ok ? index : -index); });
    }
    tickWorker(12);
    ASSERT_TRUE(settle(20));
    // Any of the six may end first, so no order is asked for. 7 and 8 get their turn once places
    // are free.
    EXPECT_THAT(answered, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6));
    test::runSeconds(0.5f);
    EXPECT_THAT(answered, testing::IsSupersetOf({7, 8}));
}

TEST_F(Travel, TheStoredPostcardsAreReadTolerantly) {
    // Index 0 and the bare 7 are dropped. 12 pieces are cut to 9 and -1 is raised to 0, while an
    // unusable type or name does not cost a postcard its place in the list.
    storePostcards(R"([{"i": 0}, 7, {"i": 1, "p": 12, "t": 1, "tt": 99}, {"i": 2, "p": -1, "tt": 6, "n": 3}])", 2);
    java.setConfig("Travel_entry", 0);
    // An assertion that ends the test, because the references below are taken from pointers that
    // exist only if both postcards were read.
    ASSERT_THAT(postcards(), ElementsAre(1, 2));
    const EventAchievement &first = *travel().findAchievement(1), &second = *travel().findAchievement(2);
    EXPECT_EQ(first.pieces, 9);
    EXPECT_EQ(first.skinType, static_cast<int>(kSkinType::kBg)) << "the guess until its files are here";
    EXPECT_TRUE(first.assetMissing);
    EXPECT_EQ(second.pieces, 0);
    EXPECT_EQ(second.skinType, -1);
    EXPECT_TRUE(travel().isEventOpen());
}

TEST_F(Travel, MissingFilesAreFetchedByPuzzleIdOrElseByIndex) {
    struct : EventAchievementListener {
        void onEventAchievementLoadFinished(int index) override { heard.push_back(index); }
        void onEventThemeLoadFinished(int was, int is, int id) override { heard.insert(heard.end(), {was, is, id}); }
        std::vector<int> heard;
    } listener;
    storePostcards(R"([{"i": 1, "pi": 101}, {"i": 2, "pi": 555, "t": 2}, {"i": 7}, {"i": 3}])", 7);
    SkinManager::shared();
    travel().addListener(&listener);
    // 1 is asked for twice but fetched once, by its puzzle id. The id 555 leads nowhere, so
    // postcard 2 is fetched by its index and its id becomes 102. 3 has no id and goes by index
    // too. 4 is not among the stored postcards, and 7 is not on the server, so it stays missing.
    for (const int index : {1, 1, 4, 2, 7, 3}) travel().loadAchievementEvent(index);
    download();

    EXPECT_THAT(listener.heard, ElementsAre(1, 2, 3, 1, kCarId, 3)) << "2 turns from a background into a car";
    EXPECT_EQ(server.count("puzzles/getOne"), 2);
    EXPECT_EQ(server.count("puzzles/travelEvent?start=1&"), 0);
    EXPECT_EQ(storedPostcards()[1]["pi"], 102);
    EXPECT_FALSE(eventCar()->isLoading());
    EXPECT_TRUE(travel().findAchievement(7)->assetMissing);
    // The listener lives on this test's stack and the manager outlives it, so it must be taken off
    // before the test returns.
    travel().removeListener(&listener);
}

TEST_F(Travel, TheMergeSendsFinishedPostcardsAndAddsOnlyWhatIsNew) {
    // A postcard of four pieces comes back from the file as four of nine.
    storePostcards(R"([{"i": 1, "p": 4}])", 1);
    download();
    travel().syncAchievement();
    EXPECT_EQ(server.count("accountData/achievement"), 0) << "a guest";
    signIn();
    EXPECT_THAT(lastUpload(), ElementsAre(1));

    collect(2);
    // Only the group "event" concerns travel. In it 0, 10000, 2147483647 and 3.5 are no usable
    // indices, and 2 is here already. That leaves 5 as the one to add, with its unknown type
    // stored as -1.
    answerMergesWith(R"([{"t": "other", "l": [{"id": 8}]},
                         {"t": "event", "l": [{"id": 0}, {"id": 2, "date": "x"}, {"id": 5, "type": 77},
                                              {"id": 10000}, {"id": 2147483647}, {"id": 3.5}]}])");
    // The first round adds postcard 5. The second sends it along with 1, and the same answer must
    // not add it twice.
    for (int round = 0; round < 2; ++round) {
        travel().syncAchievement();
        download();
    }
    EXPECT_THAT(postcards(), ElementsAre(1, 2, 5));
    EXPECT_THAT(lastUpload(), ElementsAre(1, 5)) << "the unfinished one is no longer the last";
    // The server's entry for 2 does not finish the postcard begun here: it keeps its two pieces.
    EXPECT_EQ(storedPostcards()[1]["p"], 2);
    EXPECT_EQ(storedPostcards()[2]["tt"], -1);
}

TEST_F(Travel, DeletingThePlayersDataDropsAMergeUnderWayAndStartsOver) {
    signIn();
    collect(4);
    answerMergesWith(R"([{"t": "event", "l": [{"id": 5}]}])");
    // Empty until the callback runs, so a callback that never came cannot pass for one that
    // reported false.
    std::optional<bool> merged;
    travel().syncAchievement([&](bool ok) { merged = ok; });
    // Comes while the answer is still on its way. Postcard 5 belongs to the data just deleted, so
    // the merge must report false and add nothing.
    AccountStore::shared()->clearData();
    download();
    EXPECT_EQ(merged, false);
    EXPECT_THAT(postcards(), IsEmpty());
    EXPECT_EQ(activeIndex(), 1);
    collect(1);
    EXPECT_TRUE(travel().isEventOnGoing());
}

TEST_F(Travel, APieceOfMoreLevelsThanAnyoneWouldWinAsksForTheUsualFifteen) {
    // 101 levels are too many and are not cut down to a limit: the piece falls back to 15, and the
    // 30 after the comma plays no part either.
    java.setConfig("Travel_reward_level", std::string("101,30"));
    EXPECT_EQ(travel().getPieceTotalStage(), 15);
}

TEST_F(Travel, RewardCodesJumpToAnEventAndToAStage) {
    // A piece here has two stages.
    server.writeOverride("codes.json", {{"E", {{"type", "EVENTINDEX"}, {"count", 3}}},
                                        {"S", {{"type", "EVENTPROGRESS"}, {"count", 2}}},
                                        {"FAR", {{"type", "EVENTPROGRESS"}, {"count", 3}}},
                                        {"FARTHEST", {{"type", "EVENTPROGRESS"}, {"count", 2147483647}}},
                                        {"BACK", {{"type", "EVENTPROGRESS"}, {"count", -1}}}});
    signIn();
    // The order matters: E opens event 3, and S then fills its bar of two. After that, 3 goes
    // beyond the bar, -1 is no stage, and 2147483647 would overflow an int if anything were added
    // to it. Each code answers with a box that btn_ok closes before the next one.
    for (const char* code : {"E", "S", "FAR", "FARTHEST", "BACK"}) {
        RedeemStore::shared()->redeemToken(code);
        download();
        press("btn_ok");
    }
    EXPECT_EQ(activeIndex(), 3);
    EXPECT_EQ(travel().getCurEventStage(), 2);
    // A code that could not be applied must not be used up.
    for (const char* code : {"FAR", "FARTHEST", "BACK"}) EXPECT_FALSE(RedeemStore::shared()->isTokenConsumed(code));
}

}  // namespace
