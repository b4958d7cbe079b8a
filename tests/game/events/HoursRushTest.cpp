/*
 * Runs the hours rush from its warm-up wins through its stages to its rest, and checks that the
 * coins of a stage are paid exactly once. A rush has to be warmed up, opened by updateEventState()
 * and joined by startEvent() before wins count, which the start() helper does in that order. Wins
 * are then usually counted through an entry's checkToCollectReward(), which also pays a stage that
 * the win clears and holds back its callback until that is done. The clock, the settings and the
 * stored file are changed between steps to reach the edges.
 */
#include "engine/render/ProgressTimer.h"
#include "game/events/hours/HoursRushDialog.h"
#include "game/events/hours/HoursRushEntry.h"
#include "game/events/hours/HoursRushManager.h"
#include "game/player/account/AccountStore.h"
#include "game/results/DoneDialog.h"
#include "tests/game/events/RacesFixture.h"
#include "tests/support/LogLines.h"

using namespace engine;
using namespace testing;
using test::runSeconds;

namespace {

class HoursRush : public RacesFixture {
protected:
    HoursRush() { setClock("2027-01-06 12:00"); }

    static HoursRushManager& rush() { return *HoursRushManager::shared(); }

    static void start(int wins = 0) {
        // Two wins complete the warm-up. Without them the update would have no window to open, and
        // the wins added below would not count.
        rush().addPreFinishCount();
        rush().addPreFinishCount();
        rush().updateEventState();
        rush().startEvent();
        while (wins-- > 0) rush().addFinishCount();
    }

    static HoursRushEntry* placeEntry() {
        // Each call shows a new scene, so the entry of the win before goes away with its scene as
        // it would between levels.
        Scene* scene = test::showScene();
        HoursRushEntry* entry = HoursRushEntry::showIfAny();
        // No entry means that no rush is on, and the loop over a shortened rush ends on this null.
        if (!entry) return nullptr;
        scene->addChild(entry);
        entry->setPosition(375, 1200);
        return entry;
    }
};

TEST_F(HoursRush, ItWarmsUpRunsForItsHoursAndRests) {
    // A win at level 22 does not count towards the warm-up, one at 23 does.
    user().updateClassicIndex(22);
    rush().addPreFinishCount();
    EXPECT_EQ(rush().getPreFinishCount(), 0);
    user().updateClassicIndex(23);
    // The second win brings the offer. The third changes nothing, since the count stops at 2.
    for (const bool offered : {false, true, true}) {
        rush().addPreFinishCount();
        EXPECT_EQ(rush().shouldShowWelcome(), offered);
    }
    EXPECT_EQ(rush().getPreFinishCount(), 2);

    rush().updateEventState();
    setClock("2027-01-06 18:00");
    // A rush lasts two hours. Until the player has joined, each update moves the window along, so
    // it now ends two hours after 18:00.
    rush().updateEventState();
    EXPECT_EQ(rush().getEndTime(), at("2027-01-06 20:00")) << "the window waits for the welcome";

    rush().startEvent();
    rush().addFinishCount();
    // Turning the event off must not take away a rush that has been joined. Its very last moment,
    // 20:00, still belongs to it.
    configure({{"Hoursrush_entry", 0}});
    setClock("2027-01-06 20:00");
    rush().updateEventState();
    EXPECT_TRUE(rush().canShowEntry());

    setClock("2027-01-06 21:00");
    rush().updateEventState();
    EXPECT_THAT(events("Hour_end"), ElementsAre(Json({{"lv", 1}, {"duration", 0}})));
    // The rest lasts until 19:00 the next day. Warm-up wins before that are ignored, and one at
    // that very moment counts.
    EXPECT_EQ(stored("hours"), Json({{"st", 0}, {"start", at("2027-01-07 19:00")}, {"end", 0}}));

    configure({{"Hoursrush_entry", 1}});
    rush().addPreFinishCount();
    EXPECT_EQ(rush().getPreFinishCount(), 0);
    setClock("2027-01-07 19:00");
    rush().addPreFinishCount();
    EXPECT_EQ(rush().getPreFinishCount(), 1);

    AccountStore::shared()->clearData();
    EXPECT_EQ(stored("hours"), Json::object());
}

TEST_F(HoursRush, TheStagesPayAtThreeEightAndSixteenWins) {
    start();
    std::map<int, int> paid;
    for (int win = 1; win <= 16; ++win) {
        HoursRushEntry* entry = placeEntry();
        const int coins = user().getCoins();
        int continued = 0;
        entry->checkToCollectReward();
        // The first call counts the win, and this second one on the same entry must not count it
        // again. Its callback runs at once after an ordinary win and after the payment when a
        // stage was cleared.
        entry->checkToCollectReward([&] { ++continued; });
        const bool waited = continued == 0;
        runSeconds(waited ? 4 : 0);
        EXPECT_EQ(continued, 1);
        // Records just the wins that made the callback wait, so a payment at any other win would
        // show up as an extra pair.
        if (waited) paid[win] = user().getCoins() - coins;
        if (win == 3) {
            // Progress is shown within the stage: after 3 wins the next stage needs 8 - 3 = 5, and
            // after 10 wins it stands at 2 of 16 - 8 = 8.
            EXPECT_THAT(textsOf(entry), Contains("0/5"));
        }
        if (win == 10) {
            EXPECT_THAT(textsOf(entry), Contains("2/8"));
        }
    }
    EXPECT_THAT(paid, ElementsAre(Pair(3, 100), Pair(8, 200), Pair(16, 500)));
    EXPECT_EQ(events("Hour_stage_clear3").size(), 1u);
    EXPECT_FALSE(HoursRushEntry::showIfAny());
}

TEST_F(HoursRush, AClearedStagePaysOnceWheneverItsSceneGoes) {
    // The scene is replaced at different moments of the reward: right at its start, midway and
    // late. The sum must be 100 each time.
    for (const float seconds : {0.1f, 1.8f, 3.0f}) {
        rush().clearData();
        start(2);
        const int coinsBefore = user().getCoins();
        placeEntry()->checkToCollectReward();
        runSeconds(seconds);
        test::showScene();
        runSeconds(1);
        EXPECT_EQ(user().getCoins() - coinsBefore, 100) << seconds;
    }
}

TEST_F(HoursRush, AStagesCoinsAreOwedFromTheWinThatClearsItAndPaidOnceIfAKillTakesTheCount) {
    start(2);
    const Json beforeTheWin = stored("hours");
    placeEntry()->checkToCollectReward();
    // A newly loaded UserData sees what has been saved so far, so the coins are on record before
    // their animation has paid them.
    EXPECT_EQ(UserData().getOwedCoins(), (std::map<std::string, int>{{"other", 100}})) << "for the next launch";
    runSeconds(4);
    EXPECT_EQ(user().getCoins(), 150);
    EXPECT_THAT(UserData().getOwedCoins(), IsEmpty());

    // The count is written in the background, and a kill may have taken it along: the win clears the stage again.
    store("hours", beforeTheWin);
    // The count falls back to 2 while the player's coins stay, and clearing the stage again must
    // not add to the 150.
    rush().loadData();
    ASSERT_EQ(rush().getFinishCount(), 2);
    placeEntry()->checkToCollectReward();
    runSeconds(4);
    EXPECT_EQ(user().getCoins(), 150);
}

TEST_F(HoursRush, ARushThatWasNotClosedAfterItsLastStagePaysNothingMore) {
    start(16);
    // The stages are numbered 0 to 2, so 3 means that all of them are behind the player. A further
    // check adds neither wins nor coins.
    EXPECT_EQ(rush().getCurrentStage(), 3);
    placeEntry()->checkToCollectReward();
    runSeconds(4);
    EXPECT_EQ(rush().getFinishCount(), 16);
    EXPECT_EQ(user().getCoins(), 50);
}

TEST_F(HoursRush, TheDialogMarksEachStageAlongItsBar) {
    start(4);
    orrin::show<HoursRushDialog>();
    const Node* bar = part("progress_bg");
    const float width = bar->getContentSize().width;
    std::map<std::string, float> markers;
    // Collects just the labels among the bar's children, keyed by their text.
    for (const Node* child : bar->getChildren()) {
        if (auto* label = dynamic_cast<const Label*>(child)) markers[label->getString()] = label->getPositionX();
    }
    // A marker stands at its share of all 16 wins: 3/16 of the width, then half. The last is set
    // 24 beyond the bar's end.
    EXPECT_THAT(markers, UnorderedElementsAre(Pair("LV 3", FloatEq(width * 3 / 16)), Pair("LV 8", FloatEq(width / 2)),
                                              Pair("LV 16", FloatEq(width + 24))));
    EXPECT_EQ(part<Label>("label_level")->getString(), "LV 4/LV 16");
    EXPECT_EQ(part<ProgressTimer>("progress_timer")->getPercentage(), 25);

    EXPECT_EQ(part<Label>("label_time")->getString(), "02:00:00");
    runSeconds(61.5f);
    // 61 whole seconds have gone from 7200, which leaves 7139, or 01:58:59.
    EXPECT_EQ(part<Label>("label_time")->getString(), "01:58:59");
}

TEST_F(HoursRush, AStageWhosePrizeIsBelowOneCoinEndsTheRushBeforeIt) {
    test::LogLines log;
    configure({{"Hoursrush_reward", "100,-20,500"}});
    start();
    int wins = 0;
    while (HoursRushEntry* entry = placeEntry()) {
        // Keeps a rush that fails to end from looping forever.
        ASSERT_LT(++wins, 16);
        entry->checkToCollectReward();
        runSeconds(4);
    }
    // The third win clears the one stage left before the bad prize, and the next attempt finds no
    // entry.
    EXPECT_EQ(wins, 3);
    EXPECT_EQ(user().getCoins(), 50 + 100);
    EXPECT_THAT(rush().getStages(), SizeIs(1));
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("Hoursrush_reward")));
}

TEST_F(HoursRush, QuotasThatAreNoNumbersGiveAnEmptyBar) {
    // Neither quota gives a usable stage, so there is nothing to divide by and nothing to pay.
    configure({{"Hoursrush_reward_level", "x,0"}});
    start();
    placeEntry()->checkToCollectReward();
    orrin::show<HoursRushDialog>();
    runSeconds(4);
    EXPECT_EQ(part<ProgressTimer>("progress_timer", onScreen<HoursRushDialog>())->getPercentage(), 0);
    EXPECT_EQ(user().getCoins(), 50);
}

TEST_F(HoursRush, InALevelTheResultWaitsForAStagesPrize) {
    // Two wins beforehand make the win in this level the third, which clears the first stage.
    start(2);
    openLevel();
    test::tap(onScreen<HoursRushEntry>());
    runSeconds(0.5f);
    EXPECT_TRUE(level().paused);
    press("btn_ok");

    startWinning();
    ASSERT_TRUE(reaches(PlayState::kPostWin));
    runSeconds(1);
    // Once the level is won, a tap on the entry must not open its dialog over the prize that is
    // being paid.
    test::tap(onScreen<HoursRushEntry>());
    EXPECT_EQ(onScreen<HoursRushEntry>()->getDisplayedOpacity(), 255) << "the level's buttons have faded without it";
    EXPECT_FALSE(onScreen<HoursRushDialog>() || onScreen<DoneDialog>());
    ASSERT_TRUE(appears<DoneDialog>());
    EXPECT_EQ(user().getCoins(), 150);
}

TEST_F(HoursRush, ItsBarLeavesTheStepCounterInView) {
    start();
    const RefPtr<Puzzle> puzzle = test::sketch::onePin();
    // The limit brings up the step counter, which has to stand clear above the entry and to the
    // right of the level's label.
    puzzle->stepLimit = 3;
    open(puzzle);
    const Rect steps = level().hud.getStepPanel()->getWorldBoundingBox();
    EXPECT_GT(steps.minY(), onScreen<HoursRushEntry>()->getWorldBoundingBox().maxY());
    EXPECT_GT(steps.minX(), level().hud.getLevelLabel()->getWorldBoundingBox().maxX());
}

}  // namespace
