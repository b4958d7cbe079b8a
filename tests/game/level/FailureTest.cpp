/*
 * Loses levels on purpose and checks the reason, the timing and what is recorded. A table of small
 * arrangements feeds one parametrised test, in which pulling the shelf at 700 brings on each loss.
 * The tests after it cover the countdowns once pins or steps run out, chains of bombs, fuses under
 * a pause, and a win that turns into a loss. Times are measured by running the scene until a
 * condition holds, so each measurement starts where the previous wait ended.
 */
#include "engine/physics/PhysicsWorld.h"
#include "game/level/objects/Bomb.h"
#include "game/level/objects/Bowl.h"
#include "game/player/UserData.h"
#include "tests/support/LevelFixture.h"

using namespace engine;
using namespace test;
using namespace test::sketch;

namespace {

/// A level that pulling the shelf at 700 loses.
struct Loss {
    const char* name;
    FailReason reason;
    // Counted from the moment the level has failed, without the time for clearing the field away.
    float secondsToResult;
    // Alters a onePin() puzzle before it is played.
    void (*arrange)(Puzzle&);
};

const Loss kLosses[] = {
    {"GrayBall", FailReason::kGrayBall, 2.15f,
     [](Puzzle& level) {
         level.balls = {gray({375, 750}, 5)};
     }},
    {"Blast", FailReason::kBlast, 2.55f,
     [](Puzzle& level) {
         // This shelf holds the ball just below the bomb, which falls onto it when the shelf at
         // 700 goes.
         level.pins.push_back(shelf(580));
         level.balls = {colored({375, 610})};
         level.bombs = {{375, 750}};
     }},
    {"BombInBowl", FailReason::kBombInBowl, 2.55f,
     [](Puzzle& level) {
         // Keeps the ball out of the way, so that the bomb reaches the bowl alone.
         level.pins.push_back(shelf(950));
         level.balls = {colored({375, 1000})};
         level.bombs = {{375, 750}};
     }},
    {"BallLost", FailReason::kBallLost, 1.55f,
     [](Puzzle& level) {
         // Far to the left of the middle, so the ball comes down beside the truck.
         level.balls = {colored({130, 720})};
     }},
    {"Stuck", FailReason::kStuck, 0.55f,
     [](Puzzle& level) {
         // A floor from wall to wall under the pin: with the pin gone, the balls have nowhere to
         // go.
         level.curves.push_back(wall({{kLeftWall, 640}, {kRightWall, 640}}));
     }},
};

}  // namespace

class LossTest : public LevelFixture, public testing::WithParamInterface<Loss> {};

TEST_P(LossTest, FailsOnceAndShowsTheResultAfterItsDelay) {
    const auto puzzle = onePin();
    GetParam().arrange(*puzzle);
    play(puzzle);
    pullShelf(700);
    ASSERT_TRUE(reaches(PlayState::kFailed));
    EXPECT_EQ(level().failReason, GetParam().reason);
    EXPECT_FALSE(level().takesInput());

    constexpr float kClearingAway = 0.2f;
    // The field is gone once it has been cleared away, for a grey ball 2.15 + 0.2 = 2.35 seconds
    // after the failure.
    EXPECT_NEAR(secondsUntil([&] { return !level().field; }), GetParam().secondsToResult + kClearingAway, 0.05);
    runSeconds(0.2f);
    ASSERT_EQ(events("Game_fail").size(), 1u);
    EXPECT_EQ(events("Game_fail")[0]["failed"], 1);
    EXPECT_EQ(UserData::shared()->getClassicIndex(), 0);
    EXPECT_EQ(Settings::getInt(Settings::kLastBossFailedLevel, -1), -1) << "only for bonus levels";
}

INSTANTIATE_TEST_SUITE_P(, LossTest, testing::ValuesIn(kLosses), [](const auto& loss) { return loss.param.name; });

using FailureTest = LevelFixture;

TEST_F(FailureTest, TheLastPinLeavesTenSecondsWhichAPauseStartsAgain) {
    const auto puzzle = onePin();
    puzzle->curves.push_back(wall({{kLeftWall, 640}, {kRightWall, 640}}));
    play(puzzle);
    pullShelf(700);
    runSeconds(9);
    _scene->pauseGame();
    runSeconds(5);
    _scene->resumeGame();
    // The full ten seconds again, not the one that was left when the pause began.
    EXPECT_NEAR(secondsUntil([&] { return !level().isPlaying(); }), 10, 0.05);
}

TEST_F(FailureTest, TheLastStepEndsInputAndLeavesFiveSeconds) {
    const auto puzzle = onePin();
    puzzle->pins.push_back(shelf(950));
    puzzle->stepLimit = 1;
    play(puzzle);
    pullShelf(950);
    pullShelf(700);
    // The first pull used up the single step, so the second was ignored and its shelf still
    // stands.
    EXPECT_EQ(level().moves.getStepsUsed(), 1);
    EXPECT_NEAR(secondsUntil([&] { return !level().isPlaying(); }), 5, 0.08);
    EXPECT_EQ(level().failReason, FailReason::kStuck);
}

TEST_F(FailureTest, AWallShieldsFromABlastThatStillSetsOffNearbyBombs) {
    const auto puzzle = funnel();
    puzzle->curves.push_back(wall({{375, 1150}, {375, 700}}));
    puzzle->pins = {shelf(700), shelf(980)};
    puzzle->balls = {colored({470, 750}, 8)};
    puzzle->bombs = {{270, 745}, {270, 1025}, {530, 1025}};  // 280 and 382 from the first.
    play(puzzle);
    const RefPtr<Bomb> far = level().field->getBombs()[2];

    level().field->getBombs()[0]->explode(0.2f);
    // A bomb already lit keeps its fuse. The first goes off after 0.2 + 0.5 seconds, whatever this
    // call asks for.
    level().field->getBombs()[0]->explode(5);
    EXPECT_NEAR(secondsUntil([&] { return level().field->getBombs().size() == 2; }), 0.7, 0.06);
    // The second bomb, 280 away, was lit by the first blast and needs its own half second. It
    // stands 260 from the third, near enough to light that one.
    EXPECT_NEAR(secondsUntil([&] { return level().field->getBombs().size() == 1; }), 0.5, 0.06);
    EXPECT_EQ(level().field->getBombs()[0], far) << "only the second blast reaches it";
    runSeconds(2);
    EXPECT_TRUE(level().field->getBombs().empty());
    EXPECT_TRUE(level().isPlaying());
    EXPECT_EQ(level().world->getGravity(), Vec2(0, -900));
}

TEST_F(FailureTest, APauseHoldsALitFuse) {
    const auto puzzle = funnel();
    puzzle->pins = {shelf(700)};
    puzzle->bombs = {{375, 745}};
    play(puzzle);
    level().field->getBombs()[0]->explode(0);
    runSeconds(0.3f);
    _scene->pauseGame();
    runSeconds(2);
    EXPECT_EQ(level().field->getBombs().size(), 1u);
    _scene->resumeGame();
    // Lit for 0.3 + 0.3 seconds in all, past the half second a fuse takes. The two paused seconds
    // did not count.
    runSeconds(0.3f);
    EXPECT_TRUE(level().field->getBombs().empty());
}

TEST_F(FailureTest, ABombThatFollowsTheLastBallTakesTheWinBack) {
    const auto puzzle = onePin(1);
    puzzle->pins.push_back(shelf(900));
    puzzle->bombs = {{375, 945}};
    play(puzzle);
    pullShelf(700);
    runSeconds(0.6f);
    pullShelf(900);
    ASSERT_TRUE(reaches(PlayState::kWinning));
    ASSERT_TRUE(reaches(PlayState::kFailed));
    EXPECT_EQ(level().failReason, FailReason::kBombInBowl);

    // Read before the field is cleared, which for this loss comes 2.55 + 0.2 seconds after the
    // failure.
    const RefPtr<Bowl> truck = level().field->getStand().getBowl();
    runSeconds(2.5f);
    EXPECT_NE(truck->getRotation(), 0) << "blown away";
    // The level had reached kWinning, yet neither the report nor the player's progress may show a
    // win.
    EXPECT_TRUE(events("Game_finish").empty());
    EXPECT_EQ(UserData::shared()->getClassicIndex(), 0);
}
