/*
 * Plays the mini event from its downloaded bundle to its last payment, with taps, a virtual clock
 * and a local server. The fixture waits for the bundle, makeEvent rewrites its config before the
 * manager is first asked for the event, and placeEntry puts the entry on an open level. Balls then
 * go in through the manager, and checkToShowDialogs on the entry pays a full stage and runs its
 * continuation. Manager and player are shared singletons, so coins, receipts and stages build up
 * over the steps of a test, from 50 coins on.
 */
#include "Velko/Classes/events/EventAssetManager.h"
#include "game/events/mini/MiniEventDialog.h"
#include "game/events/mini/MiniEventEntry.h"
#include "game/events/mini/MiniEventManager.h"
#include "game/events/mini/MiniEventRewardDialog.h"
#include "game/player/account/AccountStore.h"
#include "game/services/AdPlacement.h"
#include "tests/game/events/RacesFixture.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestServer.h"

using namespace engine;
using namespace testing;
using test::runSeconds;

namespace {

/// The local server's bundle, downloaded, with stages of the test's own: 10 balls for 20 coins, then a special stage of
/// 5 balls for 30.
class MiniEvents : public RacesFixture {
protected:
    // The clock is set before the update check, since the event's start and end are measured
    // against it. The bundle arrives asynchronously, and makeEvent needs its path at once, so the
    // constructor runs until it is there.
    MiniEvents() {
        setClock("2027-01-06 12:00");
        configure({{"Hoursrush_entry", 0}});
        orrin::EventAssetManager::shared()->checkUpdate();
        runUntil([] { return bundle() != nullptr; });
    }

    static orrin::EventAsset* bundle() { return orrin::EventAssetManager::shared()->getFirstAsset(); }
    static MiniEventManager& manager() { return *MiniEventManager::shared(); }

    // `changes` replace whole top-level keys: a test that passes `rewards` drops both default
    // stages. The file has to be written before the manager is asked, or the event would not have
    // these stages.
    static MiniEvent* makeEvent(const Json& changes = Json::object()) {
        Json config = Json::parse(R"({"start": "2027-01-01 00:00", "end": "2027-01-10 00:00", "unlock_level": 20,
            "rewards": [{"count": 10, "reward": 20}, {"count": 5, "reward": 30, "special": true}]})");
        config.update(changes);
        files::write(bundle()->getPath("config.json"), config.dump());
        return manager().getActivMiniEvent();
    }

    MiniEventEntry* placeEntry() {
        openLevel();
        auto* entry = orrin::make<MiniEventEntry>(_scene);
        entry->setLocalZOrder(orrin::kDialogZOrder);
        return entry;
    }

    test::TestServer server;
};

TEST_F(MiniEvents, TheServersBundleMakesAnEventWithItsOwnArtAndTexts) {
    const MiniEvent* event = manager().getActivMiniEvent();
    ASSERT_TRUE(event);
    EXPECT_GT(event->getTotalStage(), 0);
    EXPECT_TRUE(manager().shouldGenerateEventBall());
    EXPECT_NE(manager().getEventBallColor(), Color4F(Color4B(kWhite)));

    test::tap(placeEntry());
    EXPECT_THAT(textsOf(onScreen<MiniEventDialog>()), Contains("STARLIGHT FESTIVAL"));
    EXPECT_THAT(takeMissing(), IsEmpty());
}

TEST_F(MiniEvents, ItUnlocksByLevelAndRemoteSwitchAndTellsSoOnce) {
    MiniEvent* event = makeEvent();
    // The index is zero-based: 19 is level 20, where the event unlocks. The entry shows five
    // levels earlier, from index 14, still locked. With the switch at 0 it is hidden and locked
    // whatever the level.
    const struct {
        int entry, index;
        bool shown, locked;
    } cases[] = {
        {1, 13, false, true}, {1, 14, true, true}, {1, 18, true, true}, {1, 19, true, false}, {0, 19, false, true}};
    for (const auto& [entry, index, shown, locked] : cases) {
        configure({{"mini_event_entry", entry}});
        user().updateClassicIndex(index);
        EXPECT_EQ(event->canShowEntry(), shown) << index;
        EXPECT_EQ(event->eventLocked(), locked) << index;
        EXPECT_EQ(manager().shouldGenerateEventBall(), !locked) << index;
    }
    EXPECT_TRUE(event->shouldShowLockedTips());
    EXPECT_FALSE(event->shouldShowLockedTips());
    AccountStore::shared()->clearData();
    EXPECT_TRUE(manager().getActivMiniEvent()->shouldShowLockedTips());

    MiniEventEntry* entry = placeEntry();
    press(MiniEventEntry::kName);
    // The second tap must not stack a second tip: the list below has exactly one text.
    press(MiniEventEntry::kName);
    EXPECT_THAT(textsOf(entry), ElementsAre("Unlocks at Level 20"));
    EXPECT_FALSE(onScreen<MiniEventDialog>());
}

TEST_F(MiniEvents, TheNextLevelAfterItsEndRemovesItWithItsBundle) {
    // Held by reference, because the manager lets go of the event below while its asset is still
    // asked for a path afterwards.
    const RefPtr<MiniEvent> event = makeEvent();
    manager().addFinishCount(3);
    openLevel();
    EXPECT_EQ(event->getFinishCount(), 3);

    setClock("2027-01-10 00:01");
    openLevel();
    EXPECT_FALSE(manager().getActivMiniEvent() || engine::create<MiniEventEntry>());
    EXPECT_FALSE(files::isDirectory(event->getAsset()->getPath("")));
    EXPECT_FALSE(SpriteFrameCache::get().getSpriteFrameByName("minievent/btn_event.png"));
    EXPECT_EQ(stored("event_states"), Json::object());
    EXPECT_EQ(manager().getEventBallColor(), Color4F(Color4B(kWhite)));
}

TEST_F(MiniEvents, TheDialogCountsDownToTheStartAndThenToTheEnd) {
    MiniEvent* event = makeEvent({{"start", "2027-01-08 18:30"}});
    EXPECT_FALSE(manager().shouldGenerateEventBall());
    placeEntry();
    press(MiniEventEntry::kName);
    // From noon on the 6th to 18:30 on the 8th it is 2 days and 6.5 hours; the half hour is
    // dropped.
    EXPECT_THAT(textsOf(onScreen<MiniEventDialog>()), IsSupersetOf({"2d 6h", "OK"}));
    press("btn_OK");

    event->setState(MiniEvent::State::kRunning);
    event->setEventStage(1);
    manager().addFinishCount(3);
    placeEntry();
    press(MiniEventEntry::kName);
    // The end is 3.5 days from noon, less the seconds already played, hence 11 hours and not 12.
    // The bar's 5 is the second stage's count, as the stage was set to 1.
    EXPECT_THAT(textsOf(onScreen<MiniEventDialog>()), IsSupersetOf({"3d 11h", "3 / 5", "PLAY"}));
}

TEST_F(MiniEvents, EachFullStagePaysOnceAndCarriesItsSurplusOver) {
    MiniEvent* event = makeEvent();
    event->setState(MiniEvent::State::kRunning);
    MiniEventEntry* entry = placeEntry();
    int continued = 0;
    const auto winWith = [&](int balls) {
        manager().addFinishCount(balls);
        entry->checkToShowDialogs([&] { ++continued; });
        runSeconds(3);
    };

    winWith(9);
    // 9 + 3 = 12 fills the first stage of 10, which pays 20 and leaves 2 for the next. Both wins
    // continue, though only the second fills a stage.
    winWith(3);
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(user().getCoins(), 50 + 20);
    EXPECT_THAT(textsOf(entry), ElementsAre("2 / 5"));

    // 2 + 4 = 6 fills the special stage of 5. Its dialog waits for the player, so the continuation
    // comes only with the final OK. The sixth ball is dropped, as no stage is left to take it.
    winWith(4);
    press("btn_second");
    runSeconds(1.5f);
    EXPECT_TRUE(part("node_ended")->isVisible());
    EXPECT_EQ(continued, 2);
    press("btn_OK");
    EXPECT_EQ(continued, 3);
    EXPECT_EQ(event->getFinishCount(), 0);
    EXPECT_EQ(event->getSpecialRewardIndex(), 1);
    EXPECT_EQ(events("mini_event_box1_claim").size(), 1u);

    // After the last stage more balls bring neither coins nor another stage event, but the game
    // still goes on.
    winWith(7);
    EXPECT_EQ(continued, 4);
    EXPECT_EQ(user().getCoins(), 50 + 20 + 30);
    EXPECT_THAT(events("mini_event_stage_finish"),
                ElementsAre(Json({{"lv", 41}, {"amount", 1}}), Json({{"lv", 41}, {"amount", 2}})));
    EXPECT_THAT(takeMissing(), IsEmpty());
}

TEST_F(MiniEvents, AStagePaidBeforeAKillThatCameAheadOfItsEndIsNotPaidAgain) {
    MiniEvent* event = makeEvent();
    event->setState(MiniEvent::State::kRunning);
    MiniEventEntry* entry = placeEntry();
    int continued = 0;
    manager().addFinishCount(10);
    entry->checkToShowDialogs([&] { ++continued; });
    // The used receipt marks the moment of payment. Dismissing the dialog right after it falls
    // between the coins and the stage's advance, so the stage is still 0 though it has been paid.
    ASSERT_TRUE(runUntil([&] { return user().isReceiptUsed(event->getStageReceipt()); }));
    // The launch ends before the stage's end: the dialog goes without a word.
    onScreen<MiniEventRewardDialog>()->dismiss();
    runSeconds(3);
    EXPECT_EQ(event->getEventStage(), 0);

    // The stage is still full and is checked again: its receipt stops a second 20 coins, yet the
    // stage moves on. The first continuation went with its dialog, so the count is 1 and not 2.
    entry->checkToShowDialogs([&] { ++continued; });
    runSeconds(3);
    EXPECT_FALSE(onScreen<MiniEventRewardDialog>());
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(event->getEventStage(), 1);
    EXPECT_EQ(user().getCoins(), 50 + 20);

    manager().clearData();
    EXPECT_FALSE(user().isReceiptUsed(event->getStageReceipt())) << "a reset event pays its stages again";
}

TEST_F(MiniEvents, AnEntryMadeBeforeTheStartPaysWithoutABar) {
    // A count of 0 makes the single stage full without a ball, so it is due at once although the
    // state was never set to running.
    MiniEvent* event = makeEvent({{"rewards", {{{"count", 0}, {"reward", 5}}}}});
    bool continued = false;
    placeEntry()->checkToShowDialogs([&] { continued = true; });
    runSeconds(3);
    press("btn_OK");
    EXPECT_TRUE(continued && event->isCompleted());
    EXPECT_EQ(user().getCoins(), 55);
}

TEST_F(MiniEvents, AStageThatPaysLessThanOneCoinEndsWithoutADialog) {
    // Listening starts before makeEvent, since the complaint about the reward is logged while the
    // event is made.
    test::LogLines log;
    MiniEvent* event = makeEvent({{"rewards", {{{"count", 2}, {"reward", -30}}, {{"count", 2}, {"reward", 20}}}}});
    event->setState(MiniEvent::State::kRunning);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("rewards[0].reward")));
    MiniEventEntry* entry = placeEntry();
    bool continued = false;
    manager().addFinishCount(2);
    entry->checkToShowDialogs([&] { continued = true; });
    runSeconds(3);
    EXPECT_TRUE(continued);
    EXPECT_FALSE(onScreen<MiniEventRewardDialog>());
    EXPECT_EQ(event->getEventStage(), 1);
    EXPECT_EQ(user().getCoins(), 50);
}

TEST_F(MiniEvents, AVideoPaysABoxFiveTimesAndTheFifthBoxSharesTheFourthsPlacement) {
    // The index is zero-based: 4 is the fifth box, which reports under box 4. Five times 30 gives
    // the +150. The reference keeps the dialog alive for the last check, after it has left the
    // scene.
    const RefPtr dialog = orrin::show<MiniEventRewardDialog>(30, true, 4, Vec2(), 0.f);
    runSeconds(2);
    EXPECT_THAT(textsOf(part("btn_main")), UnorderedElementsAre("CLAIM × 5", "+150"));
    // A reward for another placement must be ignored; if it counted, the coins below would not be
    // 50 + 150.
    dialog->onRewardReceived(AdPlacement::kMiniEventBox1);
    // The failed video must leave the button usable for the second try. Both taps are logged, but
    // only the watched video pays.
    for (const auto answer : {host::AdAnswer::kFail, host::AdAnswer::kReward}) {
        _java.setAdAnswer(answer);
        press("btn_main");
    }
    runSeconds(2);
    EXPECT_EQ(events("Ad_mini_event_box4_click").size(), 2u);
    EXPECT_EQ(user().getCoins(), 50 + 150);
    EXPECT_FALSE(dialog->getParent());
}

}  // namespace
