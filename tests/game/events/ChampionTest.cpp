/*
 * Runs the weekly champion race against four robots: when its window opens, how the robots
 * advance, who gets a prize and how that prize is paid. Most tests steer the manager directly by
 * moving the clock and calling updateEventState(), which schedules, advances or closes a race
 * according to the time. The later ones open levels and press through the dialogs, where a
 * leftover race is settled first. Past races are written to the store beforehand, and a new
 * manager then loads them as after a restart.
 */
#include <numeric>
#include <set>

#include "Velko/Classes/text/Language.h"
#include "engine/render/ProgressTimer.h"
#include "game/events/champion/ChampionDialog.h"
#include "game/events/champion/ChampionEntry.h"
#include "game/events/champion/ChampionManager.h"
#include "game/events/champion/ChampionWelcome.h"
#include "game/player/account/AccountStore.h"
#include "game/player/coins/CoinAnimation.h"
#include "game/player/coins/CoinHud.h"
#include "game/results/DoneDialog.h"
#include "tests/game/events/RacesFixture.h"
#include "tests/support/LogLines.h"

using namespace engine;
using namespace testing;
using test::runSeconds;

namespace {

/// An hour into the race of Friday 8 January 2027, with robots that stand still.
class Champion : public RacesFixture {
protected:
    // The zero speeds keep the robots at a standstill, so that ranks depend on the player's wins
    // alone unless a test sets other speeds.
    Champion() {
        setClock("2027-01-08 09:00");
        configure({{"Hoursrush_entry", 0}, {"Champion_robot_speed", "0,0,0,0,0,0,0,0,0,0"}});
    }

    static ChampionManager& race() { return *ChampionManager::shared(); }

    static void join(int wins = 0) {
        // The update has to come first: it settles which window is current before the race in it
        // is started.
        race().updateEventState();
        race().startEvent();
        while (wins-- > 0) race().addFinishCount();
    }

    /// A race whose window has passed, with the player's count and those of the robots.
    static void storePastRace(int own, const std::vector<int>& robots) {
        Json players = {{{"u", true}, {"f", own}}};
        for (const int count : robots) players.push_back({{"f", count}, {"s", 0}, {"p", "k"}, {"id", "a***bcd"}});
        // The dates span 72 hours, the length of a real race, and lie a week before the fixture's
        // clock.
        store("champion",
              {{"st", 2}, {"start", at("2027-01-01 08:00")}, {"end", at("2027-01-04 08:00")}, {"pl", players}});
    }
};

TEST_F(Champion, TheWindowOpensOnItsWeekdayAndLocalHour) {
    // A setting is a weekday, 1 for Monday to 7 for Sunday, and an hour. Values too large are cut
    // to the last ones, so "99,99" means Sunday 23:00. Text that is no number ends up at Monday
    // 00:00, and an empty setting falls back to Friday 08:00. A window that began on an earlier
    // day is passed over: Saturday the 9th gets Friday the 15th.
    const struct {
        const char *setting, *now, *start;
    } cases[] = {
        {"5,8", "2027-01-06 12:00", "2027-01-08 08:00"},
        {"5,8", "2027-01-08 20:00", "2027-01-08 08:00"},  // It began earlier today.
        {"5,8", "2027-01-09 00:00", "2027-01-15 08:00"},
        {"7,10", "2027-01-06 12:00", "2027-01-10 10:00"},
        {"", "2027-01-06 12:00", "2027-01-08 08:00"},
        {"99,99", "2027-01-06 12:00", "2027-01-10 23:00"},
        {"x,y", "2027-01-06 12:00", "2027-01-11 00:00"},
        // The clocks change in the nights before Sunday 28 March and Sunday 31 October.
        {"7,8", "2027-03-27 23:30", "2027-03-28 08:00"},
        {"7,8", "2027-03-22 01:00", "2027-03-28 08:00"},
        {"5,8", "2027-10-30 12:00", "2027-11-05 08:00"},
    };
    for (const auto& [setting, now, start] : cases) {
        SCOPED_TRACE(std::string(setting) + " at " + now);
        configure({{"Champion_start_day_hour", setting}});
        setClock(now);
        ChampionManager fresh;
        // Drops what an earlier case may have left in the store, so each case schedules from
        // nothing.
        fresh.clearData();
        fresh.updateEventState();
        EXPECT_EQ(fresh.getStartTime(), at(start));
        // The end is counted in elapsed hours, while the start keeps to the local hour even when
        // the clocks change in between.
        EXPECT_EQ(fresh.getEndTime(), at(start) + 72 * kHour);
        EXPECT_EQ(fresh.shouldShowWelcome(), at(start) <= at(now));
        EXPECT_EQ(fresh.canShowEntry(), at(start) <= at(now));
    }
}

TEST_F(Champion, ConditionsHoldOnlyUntilTheWelcomeAndAnUnusedWindowIsScheduledAnew) {
    // 29 is one short of the required level, and the login days are then tried on both sides of
    // their own limit.
    user().updateClassicIndex(29);
    EXPECT_FALSE(ChampionEntry::showIfAny());
    user().updateClassicIndex(30);
    Settings::set(Settings::kLoginDays, 0);
    EXPECT_FALSE(ChampionEntry::showIfAny());
    Settings::set(Settings::kLoginDays, 1);
    EXPECT_TRUE(ChampionEntry::showIfAny());

    // Putting the race off keeps its entry available but does not join, so the win that follows is
    // not counted.
    race().startEventLater();
    race().addFinishCount();
    configure({{"Champion_entry", 0}});
    user().updateClassicIndex(0);
    EXPECT_TRUE(race().canShowEntry());
    EXPECT_FALSE(race().shouldShowWelcome());
    EXPECT_EQ(race().getFinishCount(), 0);

    // The window of the 8th ended at 08:00 on the 11th. One minute later it is replaced by the
    // next Friday's, because nobody joined.
    setClock("2027-01-11 08:01");
    race().updateEventState();
    EXPECT_EQ(race().getState(), ChampionManager::kScheduled);
    EXPECT_EQ(race().getStartTime(), at("2027-01-15 08:00"));
}

TEST_F(Champion, RobotsGetAMixedFieldOfSpeedsAndMaskedNames) {
    // Slot i takes 86400 / (i + 1) seconds; the last slot lies beyond the list.
    configure({{"Champion_robot_speed", "1,2,3,4,5,6,7,8,9"}});
    std::set<int> slotsSeen;
    // The draw is random, so it is repeated often enough for each of the ten slots to turn up.
    for (int round = 0; round < 50; ++round) {
        race().startEvent();
        std::set<int> slots;
        for (const ChampionPlayer& robot : race().getPlayers()) {
            if (robot.u) continue;
            // Turns the value back into its slot: 28800 gives 86400 / 28800 - 1 = 2. The slot
            // beyond the list has the fixed value 3000 and is mapped to 9 by hand.
            slots.insert(robot.s == 3000 ? 9 : 86400 / robot.s - 1);
            EXPECT_THAT(robot.p + " " + robot.id, MatchesRegex(R"([a-z0-9] [a-z0-9]{1,2}\*\*\*[a-z0-9]{3})"));
        }
        // Four different slots mean that no two robots share a speed. The bounds on their sum keep
        // a field from being all slow or all fast.
        ASSERT_EQ(slots.size(), 4u);
        EXPECT_THAT(std::accumulate(slots.begin(), slots.end(), 0), AllOf(Ge(12), Le(20)));
        slotsSeen.merge(slots);
    }
    EXPECT_EQ(slotsSeen.size(), 10u);
}

TEST_F(Champion, RobotsAdvanceWithTimeTiesGoToThePlayerAndTheFirstToFinishEndsIt) {
    // 24 levels a day make one an hour, counted from the window's start at 08:00 and not from
    // joining.
    configure({{"Champion_robot_speed", "24,24,24,24,24,24,24,24,24,24"}});
    join(2);
    EXPECT_EQ(race().getCurrentRank(), 1);

    setClock("2027-01-08 11:00");
    race().updateEventState();
    // By 11:00 each robot has 3 levels against the player's 2. One more win ties them all, and a
    // tie ranks the player first.
    EXPECT_EQ(race().getCurrentRank(), 5);
    race().addFinishCount();
    EXPECT_EQ(race().getCurrentRank(), 1);

    setClock("2027-01-08 09:00");
    race().updateEventState();
    EXPECT_EQ(race().getPlayers().back().f, 3) << "a robot never goes back";
    // Called for its effect and not its result: the save has to be complete before the new manager
    // below reads it.
    stored("champion");
    EXPECT_EQ(Json(ChampionManager().getPlayers()), Json(race().getPlayers()));

    setClock("2027-01-10 08:00");
    race().updateEventState();
    EXPECT_TRUE(race().isEnded());
    // After 48 hours a robot would have 48 levels, but the race stops at its goal of 20.
    EXPECT_EQ(race().getPlayers().front().f, 20);

    race().endEvent();
    // The duration is what was left of the window: from 08:00 on the 10th to 08:00 on the 11th.
    EXPECT_THAT(events("Champion_end"), ElementsAre(Json({{"lv", 3}, {"rank", 5}, {"duration", 24 * kHour}})));
    EXPECT_EQ(race().getStartTime(), at("2027-01-15 08:00"));
}

TEST_F(Champion, OnlyARewardedPlaceWithAtLeastOneLevelHasAPrize) {
    // With 5 levels the player ties for third place and gets a prize, with 4 the place is fourth.
    // Without any level even a shared first place earns nothing.
    const struct {
        int own;
        std::vector<int> robots;
        bool prize;
    } cases[] = {{5, {9, 8, 5, 1}, true}, {4, {9, 8, 5, 1}, false}, {0, {0, 0, 0, 0}, false}};
    for (const auto& [own, robots, prize] : cases) {
        storePastRace(own, robots);
        ChampionManager past;
        // Loading alone does not settle the race. The update notices that its window has passed
        // and makes the prize claimable.
        EXPECT_FALSE(past.haveUnclaimedReward());
        past.updateEventState();
        EXPECT_EQ(past.haveUnclaimedReward(), prize) << own;
        stored("champion");
    }
}

TEST_F(Champion, APlaceWhosePrizeIsBelowOneCoinHasNone) {
    test::LogLines log;
    configure({{"Champion_reward", "300,-200,100"}});
    storePastRace(8, {9, 5, 1, 0});
    ChampionManager past;
    past.updateEventState();
    // 8 levels against 9 give second place, whose prize is the negative one. The valid first prize
    // is kept, and the bad entry is logged once.
    EXPECT_EQ(past.getCurrentRank(), 2);
    EXPECT_FALSE(past.haveUnclaimedReward());
    EXPECT_EQ(past.getRewardAt(0), 300);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("Champion_reward")));
}

TEST_F(Champion, ADamagedFileStartsAfreshAndDeletingTheDataForgetsTheRace) {
    // The first sample is no object at all, the second has the right keys with values of the wrong
    // types. Both must load as if nothing were stored.
    for (const Json& damaged : {Json("text"), Json({{"st", "2"}, {"start", {}}, {"pl", {1, 2}}})}) {
        store("champion", damaged);
        ChampionManager loaded;
        loaded.updateEventState();
        EXPECT_TRUE(loaded.shouldShowWelcome());
        stored("champion");
    }
    join(1);
    AccountStore::shared()->clearData();
    EXPECT_EQ(stored("champion"), Json({{"pl", Json::array()}}));
}

TEST_F(Champion, WinsCountOnlyAfterJoiningAndNotWhenTakenBack) {
    openLevel();
    // The entry is already in the level but invisible while the welcome covers it.
    EXPECT_EQ(onScreen<ChampionEntry>()->getOpacity(), 0);
    press("btn_later");
    EXPECT_EQ(onScreen<ChampionEntry>()->getOpacity(), 255);
    startWinning();
    ASSERT_TRUE(appears<DoneDialog>());

    openLevel();
    ASSERT_FALSE(onScreen<ChampionWelcome>());
    test::tap(onScreen<ChampionEntry>());
    runSeconds(0.6f);
    EXPECT_TRUE(level().paused);
    press("btn_ok");
    EXPECT_FALSE(level().paused);
    startWinning();
    runSeconds(1.2f);
    // The level is lost while its win is still being played out, so that win must not reach the
    // count.
    level().flow.gameOver(FailReason{});
    ASSERT_TRUE(appears<DoneDialog>());
    EXPECT_EQ(race().getFinishCount(), 0);

    openLevel();
    startWinning();
    ASSERT_TRUE(appears<DoneDialog>());
    EXPECT_EQ(race().getFinishCount(), 1);
    EXPECT_EQ(events("Champion_finish").size(), 1u);
    EXPECT_THAT(events("Champion_page_click"), ElementsAre(Json({{"click", "later"}}), Json({{"click", "play"}})));
}

TEST_F(Champion, TheStandingsShowEveryRunnerAndWhatTheGiftsHold) {
    join(5);
    // The reference keeps the dialog alive after it closes, so that its parent can still be asked
    // for below.
    const RefPtr dialog = orrin::show<ChampionDialog>();
    runSeconds(0.5f);
    EXPECT_THAT(textsOf(part("lane0")), ElementsAre("YOU", "5 levels"));
    EXPECT_THAT(textsOf(part("lane4")), ElementsAre(StartsWith("player_"), "0 levels"));
    // The first three places have gifts, so the fourth lane hides its button.
    EXPECT_FALSE(part("btn_gift", part("lane3"))->isVisible());

    press("btn_gift", part("lane1"));
    EXPECT_THAT(textsOf(dialog), Contains("x200"));
    press("btn_gift", part("lane0"));
    // Opening another gift replaces the bubble of the one before.
    EXPECT_THAT(textsOf(dialog), AllOf(Contains("x300"), Not(Contains("x200"))));
    press("btn_ok");
    EXPECT_FALSE(dialog->getParent());
    EXPECT_EQ(user().getCoins(), 50);
}

TEST_F(Champion, TheStandingsCountLevelsInTheLanguagesOwnPlural) {
    join(5);
    orrin::setLang(orrin::kFrench);
    orrin::show<ChampionDialog>();
    runSeconds(0.5f);
    EXPECT_THAT(textsOf(part("lane0")), ElementsAre("TOI", "5 niveaux"));
    // French uses the singular for zero, where English has "0 levels".
    EXPECT_THAT(textsOf(part("lane4")), ElementsAre(StartsWith("player_"), "0 niveau"));
}

TEST_F(Champion, ARaceOverNoLevelsShowsEmptyBars) {
    // With a goal of zero levels the bar's share would be a division by zero.
    configure({{"Champion_reward_level", 0}});
    join();
    orrin::show<ChampionDialog>();
    EXPECT_EQ(part<ProgressTimer>("progress_timer", part("lane0"))->getPercentage(), 0);
}

TEST_F(Champion, APrizeLeftOverIsPaidOnceBeforeTheNextLevel) {
    setClock("2027-01-06 12:00");
    // 8 levels tie with the second robot, which puts the player in second place for 200 coins on
    // top of the 50.
    storePastRace(8, {9, 8, 5, 1});
    openLevel();
    EXPECT_THAT(textsOf(part("btn_ok")), ElementsAre("CLAIM"));
    EXPECT_THAT(textsOf(part("lane4")), ElementsAre(StartsWith("player_"), "1 level"));
    press("btn_gift", part("lane1"));
    press("btn_ok");
    runSeconds(3);
    EXPECT_EQ(user().getCoins(), 250);
    EXPECT_TRUE(level().takesInput());
    EXPECT_FALSE(onScreen<ChampionEntry>() || onScreen<CoinHud>());

    openLevel();
    EXPECT_FALSE(onScreen<ChampionEntry>());
    EXPECT_EQ(race().getStartTime(), at("2027-01-08 08:00"));
}

TEST_F(Champion, AClaimThatIsCutShortWhileItsCoinsFlyIsPaidAndNotOfferedAgain) {
    setClock("2027-01-06 12:00");
    storePastRace(9, {1, 1, 1, 1});
    openLevel();
    press("btn_ok");
    ASSERT_TRUE(appears<CoinAnimation>());
    // The claim must be on record while the coins are still in the air, so that a manager loaded
    // now no longer offers it.
    stored("champion");
    EXPECT_FALSE(ChampionManager().haveUnclaimedReward());

    // Leaving for another level cuts the animation short, and the 300 coins must still arrive.
    openLevel();
    EXPECT_FALSE(onScreen<ChampionDialog>());
    EXPECT_EQ(user().getCoins(), 350);
}

TEST_F(Champion, APrizePaidBeforeAKillThatCameAheadOfTheRacesEndIsNotOfferedAgain) {
    setClock("2027-01-06 12:00");
    storePastRace(9, {1, 1, 1, 1});
    openLevel();
    // Taken before the claim, this is the state of the file that still offers the prize.
    const Json unended = stored("champion");
    press("btn_ok");
    ASSERT_TRUE(appears<CoinAnimation>());
    stored("champion");
    store("champion", unended);  // As the race's file stands when the kill comes before its write.

    // The player's data remembers the payment even though the race's file does not. The 300 coins
    // stay owed there until they are handed over.
    EXPECT_FALSE(ChampionManager().haveUnclaimedReward());
    EXPECT_EQ(UserData().getOwedCoins(), (std::map<std::string, int>{{"other", 300}}));
}

TEST_F(Champion, ARaceLostInTheMeantimeEndsWithoutAWord) {
    storePastRace(1, {9, 8, 5, 2});
    // One level against robots with 2 and more is last place, so the old race is closed on the way
    // into the level and makes room for the current one.
    openLevel();
    EXPECT_EQ(events("Champion_end").size(), 1u);
    EXPECT_FALSE(onScreen<ChampionDialog>());
    EXPECT_TRUE(onScreen<ChampionWelcome>()) << "this week's window is open already";
}

}  // namespace
