/*
 * Checks what may step in around a level: which interstitials are asked for on entering,
 * finishing, restarting or giving up, and how the suggestion to sign in delays the start. Requests
 * are collected on the Java side of the test and taken from there, so each check sees those made
 * since the last one was taken.
 */
#include "game/level/dialogs/DialogTutorial.h"
#include "game/player/account/AccountStore.h"
#include "game/player/account/SignGuideDialog.h"
#include "game/services/AdManager.h"
#include "tests/game/level/FlowFixture.h"

using namespace engine;
using namespace test;
using namespace AdPlacement;
using testing::ElementsAre;
using testing::IsEmpty;

/// What comes between the player and a level: interstitials, and the suggestion to sign in.
class Interruptions : public FlowFixture {
protected:
    Interruptions() : FlowFixture({.interstitials = true}) {
        // With the intervals at zero, no request is held back because another came shortly before.
        _java.overlayConfig({{"first_interstitial", 0}, {"ad_interval", 0}, {"ad_enter_interval", 0}});
    }

    /// The interstitials asked for from entering the level until its result has been up for a second.
    std::vector<int> adsOf(PuzzleType kind, int index, bool won) {
        const auto puzzle = ofKind(kind, index);
        // Coloured balls win the level when the shelf is pulled and grey ones lose it.
        puzzle->balls[0].colored = won;
        open(puzzle);
        // A bonus level opens with its intro and starts once that is continued.
        if (kind == PuzzleType::kBonus) press("btn_continue");
        runSeconds(2);
        pullShelf(700);
        // A result clears the field, but a won stage brings the next puzzle instead.
        EXPECT_TRUE(runUntil([&] { return !level().field || level().puzzle != puzzle; }));
        runSeconds(1);
        return _java.takeAdRequests();
    }
};

TEST_F(Interruptions, InterstitialsFrameEveryLevelButTheFirstThreeAndALostBonusLevel) {
    // Indices count from 0, so 2 is the third level and 3 the fourth.
    EXPECT_THAT(adsOf(PuzzleType::kNormal, 2, true), IsEmpty());
    EXPECT_THAT(adsOf(PuzzleType::kNormal, 2, false), IsEmpty());
    EXPECT_THAT(adsOf(PuzzleType::kNormal, 3, true), ElementsAre(kGameEnter, kGameFinish));
    EXPECT_THAT(adsOf(PuzzleType::kNormal, 3, false), ElementsAre(kGameEnter, kGameFinish));
    EXPECT_THAT(adsOf(PuzzleType::kStage, 3, true), ElementsAre(kGameEnter, kGameFinish)) << "also between stages";
    EXPECT_THAT(adsOf(PuzzleType::kBonus, 1, true), ElementsAre(kGameEnter, kGameFinish));
    // The request for finishing is put off here until the player gives the level up, below.
    EXPECT_THAT(adsOf(PuzzleType::kBonus, 2, false), ElementsAre(kGameEnter));
    EXPECT_EQ(Settings::getInt(Settings::kLastBossFailedLevel, -1), 2);

    press("FlatButton2");
    EXPECT_THAT(_java.takeAdRequests(), ElementsAre(kGameFinish)) << "for giving the bonus level up";
}

TEST_F(Interruptions, ARestartAsksForAnInterstitialOnceTheTutorialIsOver) {
    open(ofKind(PuzzleType::kNormal, 2));
    press("btn_restart");
    ASSERT_TRUE(followToNextScene());
    runSeconds(1);
    EXPECT_THAT(_java.takeAdRequests(), IsEmpty());

    open(ofKind(PuzzleType::kNormal, 3));
    press("btn_restart");
    EXPECT_THAT(_java.takeAdRequests(), ElementsAre(kGameEnter, kGameRestart));
}

TEST_F(Interruptions, TheStartWaitsUntilTheSuggestionToSignInIsClosedEvenAfterAFailedAttempt) {
    _java.overlayConfig({{"login_guide_interval", "1"}});
    const auto puzzle = ofKind(PuzzleType::kNormal);
    // A step limit gives the level a goal to show, so a tutorial must follow the suggestion.
    puzzle->stepLimit = 3;
    open(puzzle);
    ASSERT_TRUE(shows<SignGuideDialog>());

    AccountStore::shared()->onGoogleRsp("", "", "", "");
    press("btn_ok");
    runSeconds(1);
    EXPECT_TRUE(shows<SignGuideDialog>());
    EXPECT_FALSE(shows<DialogTutorial>());

    press("btn_close");
    // Closing the suggestion lets the start go on: first the tutorial, then input.
    EXPECT_TRUE(shows<DialogTutorial>());
    EXPECT_TRUE(runUntil([&] { return level().takesInput(); }, 5));
}
