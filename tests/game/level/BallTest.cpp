/*
 * Plays small sketched puzzles in a real level scene and checks what becomes of the balls: how
 * they colour, split, count, stay contained, react to a shake and change skin. A test starts from
 * funnel() or onePin(), adds pins, balls and obstacles, and hands the puzzle to play(). It then
 * pulls shelves, named by their height, and runs the scene for some seconds or until a play state
 * is reached. Balls and level are read afterwards, so the waits between pulls decide what has
 * settled by then.
 */
#include "engine/core/Format.h"
#include "engine/core/Missing.h"
#include "engine/io/Files.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/text/Label.h"
#include "game/events/travel/EventAchievement.h"
#include "game/events/travel/EventFolder.h"
#include "game/level/objects/Bowl.h"
#include "game/player/skins/SkinManager.h"
#include "host/Gestures.h"
#include "tests/support/LevelFixture.h"

using namespace engine;
using namespace test;
using namespace test::sketch;

class BallTest : public LevelFixture {
protected:
    int countColorful() const { return std::ranges::count_if(balls(), &Ball::isColorful); }

    /// With a little room for what the solver lets bodies overlap.
    int countInTruck() const {
        // The balls' centres are compared in the bowl's own space, so the count holds wherever the
        // truck has driven to.
        const Bowl* bowl = level().field->getStand().getBowl();
        const Rect bed = bowl->getCargoSpace().grown(8, 0).united(bowl->getCargoSpace().grown(0, 20));
        return std::ranges::count_if(balls(), [&](const Ball* ball) {
            return bed.contains(bowl->convertToNodeSpace(ball->getWorldPosition()));
        });
    }
};

TEST_F(BallTest, ColourRunsThroughAGreyGroupInAWave) {
    const auto puzzle = funnel();
    // The coloured ball rests on the upper shelf and the forty grey ones on the lower, so nothing
    // touches until the first pull.
    puzzle->pins = {shelf(900), shelf(700)};
    puzzle->balls = {colored({375, 950}), gray({375, 780}, 40), gray({660, 1000})};
    // A V-shaped pocket that keeps one grey ball apart from the group. It must stay grey.
    puzzle->curves.push_back(wall({{620, 1050}, {660, 950}, {700, 1050}}));
    play(puzzle);
    EXPECT_EQ(countColorful(), 1);

    pullShelf(900);
    ASSERT_TRUE(runUntil([&] { return countColorful() > 1; }));
    // When the second ball has just turned, most of the 41 are still grey. Colouring the whole
    // group in one step would fail here.
    EXPECT_LT(countColorful(), 20);
    runSeconds(0.22f);
    EXPECT_EQ(countColorful(), 41) << "all of its group, and none of another";
}

TEST_F(BallTest, ABigBallSplitsIntoTenOnceEvenOnTwoSpikes) {
    const auto puzzle = funnel();
    puzzle->pins = {shelf(900), shelf(600)};
    puzzle->balls = {colored({375, 960}, 1, 45)};
    // The spikes stand 50 apart and the ball is 90 across, so it can strike both. A split for each
    // spike would leave more than ten balls.
    puzzle->spikes = {{350, 780}, {400, 780}};
    play(puzzle);
    // The ball already counts for the ten it will become, so splitting doesn't move the goal.
    EXPECT_EQ(level().collector.getTotal(), 10);

    pullShelf(900);
    runSeconds(3);
    ASSERT_EQ(balls().size(), 10u);
    for (const Ball* ball : balls()) {
        EXPECT_TRUE(ball->isColorful());
        EXPECT_THAT(ball->getRadius(), testing::AllOf(testing::Ge(7), testing::Le(12)));
    }
}

TEST_F(BallTest, AWholeBigBallCountsForTen) {
    const auto puzzle = onePin(10);
    puzzle->pins.push_back(shelf(950));
    puzzle->balls.push_back(colored({375, 1020}, 1, 42));
    play(puzzle);
    pullShelf(700);
    runSeconds(4);
    // Ten small balls are in and the big one still waits on its shelf: 10 of 10 + 10 is half.
    // There are no spikes here, so the rest must come from the ball unsplit.
    EXPECT_EQ(level().field->getStand().getPercentLabel()->getString(), "50%");
    pullShelf(950);
    EXPECT_TRUE(reaches(PlayState::kWinning));
}

TEST_F(BallTest, ACollectedBallCollidesAtItsReducedRadius) {
    const auto puzzle = onePin(1);
    puzzle->balls = {colored({375, 750}, 1, 30)};
    play(puzzle);
    pullShelf(700);
    ASSERT_TRUE(reaches(PlayState::kWinning));
    // A radius of 30 shrinks to 24. The body is checked too: its area must be about 1810, where a
    // shape left at 30 would have about 2827.
    EXPECT_FLOAT_EQ(balls()[0]->getRadius(), 24);
    EXPECT_NEAR(balls()[0]->getBody()->getArea(), kPi * 24 * 24, 1);
}

TEST_F(BallTest, NonePassesAPinOrWallAndNoneIsLostFromTheTruck) {
    const struct {
        int ballSkin, carSkin, count;
        float radius;
    } loads[] = {{0, 0, 200, 7}, {0, 7, 60, 13}, {8, 0, 60, 10}, {0, 0, 6, 25}};
    // The widest screen is the longest drive.
    Director::get().setView(View({1000, 1334}));
    for (const auto& load : loads) {
        SCOPED_TRACE(testing::Message() << load.count << " balls of skin " << load.ballSkin);
        SkinManager::activeSkin(kSkinType::kBall, load.ballSkin);
        SkinManager::activeSkin(kSkinType::kCar, load.carSkin);
        const auto puzzle = funnel();
        puzzle->pins = {shelf(950), shelf(600)};
        puzzle->balls = {colored({375, 1050}, load.count, load.radius)};
        play(puzzle);

        pullShelf(950);
        runSeconds(2);
        // All balls should now lie on the shelf at 600. One that slipped through it or through a
        // side wall has its centre outside this box.
        const Rect box = Rect::between({kLeftWall, 600}, {kRightWall, 1150});
        for (const Ball* ball : balls()) ASSERT_TRUE(box.contains(ball->getPosition()));

        pullShelf(600);
        // This state comes after the truck has driven off, so balls shaken out on the way are
        // missed by the count.
        ASSERT_TRUE(reaches(PlayState::kPostWin));
        EXPECT_EQ(countInTruck(), load.count);
    }
}

TEST_F(BallTest, AShakeTossesTheColouredBallsButNotTwiceAtOnceOrWhilePaused) {
    const auto puzzle = onePin(5);
    puzzle->pins.push_back(shelf(950));
    puzzle->balls.push_back(gray({375, 970}));
    play(puzzle);
    runSeconds(2);
    const auto isTossed = [](const Ball* ball) { return ball->getBody()->getVelocity().y > 50; };

    host::shake();
    EXPECT_TRUE(std::ranges::any_of(balls(), isTossed));
    // The grey ball was added last, so it is the one at the back.
    EXPECT_FALSE(isTossed(balls().back()));
    host::shake();
    runSeconds(0.6f);
    _scene->pauseGame();
    host::shake();
    // Three shakes, one counted: the second came at once and the third during the pause.
    EXPECT_EQ(GameScene::_shakeCount, 1);
    _scene->resumeGame();
    host::shake();
    EXPECT_EQ(GameScene::_shakeCount, 2);
}

TEST_F(BallTest, TheTruckSmilesInAnEmojiSkinThatCameDuringTheLevel) {
    play(onePin(30));
    SkinManager::activeSkin(kSkinType::kEmoji, 2);  // As a cloud save does.
    // The result is dropped, so that the check at the end judges what was looked for after the
    // change of skin.
    takeMissing();
    pullShelf(700);
    ASSERT_TRUE(reaches(PlayState::kPostWin));
    EXPECT_THAT(takeMissing(), testing::Not(testing::Contains(testing::StartsWith("emoji"))));
}

TEST_F(BallTest, ChangingEverySkinInMidLevelKeepsTheLoadAndTheLevelWinnable) {
    const auto puzzle = onePin(30);
    puzzle->pins.push_back(shelf(950));
    puzzle->balls.push_back(colored({375, 1050}, 20));
    play(puzzle);
    pullShelf(700);
    runSeconds(4);

    // The ids from before the change go to skinChanged() below, which is how the level hears of
    // the new skins.
    const std::vector<int> before = SkinManager::shared()->activeSkinIds();
    for (SkinType* type : SkinManager::shared()->getSkinTypes()) type->setActiveSkin(type->getSkins()[2]->getId());
    level().skins.skinChanged(before);
    runSeconds(1);
    EXPECT_THAT(balls()[0]->getBallResource(), testing::Not(testing::StartsWith("ball_0/")));
    // The old skin's frames must have left the cache as well, not just the balls.
    EXPECT_FALSE(SpriteFrameCache::get().getSpriteFrameByName("ball_0/ball_1.png"));
    EXPECT_EQ(countInTruck(), 30);

    pullShelf(950);
    EXPECT_TRUE(reaches(PlayState::kWinning));
}

TEST_F(BallTest, SkinsThatChangeBehindTheLevelsBackLeaveNothingUndrawn) {
    const auto puzzle = onePin();
    puzzle->balls = {colored({375, 820}, 1, 42)};
    puzzle->spikes = {{380, 560}};
    play(puzzle);

    // Unlike the test above, nothing tells the level. The split on the spike then makes ten new
    // balls after the change.
    for (SkinType* type : SkinManager::shared()->getSkinTypes()) type->setActiveSkin(type->getSkins()[2]->getId());
    pullShelf(700);
    ASSERT_TRUE(reaches(PlayState::kPostWin));
    EXPECT_EQ(balls().size(), 10u);
    EXPECT_THAT(takeMissing(), testing::IsEmpty());
}

TEST_F(BallTest, ALevelCanBeWonInTheSkinsOfThePostcards) {
    int worn = 0;
    for (int event = 1;; ++event) {
        const std::string zip = files::getInstallPath() + format("server-content/event/%d.zip", event);
        if (!files::exists(zip)) break;
        const EventFolder folder(event);
        // Puts the zip where the event's folder expects it, then unpacks it from there.
        ASSERT_TRUE(files::write(folder.getZipPath(), files::read(zip)) && folder.unpack());
        if (!folder.hasSkin()) continue;

        const kSkinType kind = folder.getSkinKind();
        const EventAchievement postcard{.eventIndex = event, .themeId = 1, .skinType = static_cast<int>(kind)};
        SkinManager::shared()->loadEventSkin(postcard);
        SkinManager::shared()->activeEventSkin(postcard);
        play(onePin(40));
        EXPECT_EQ(level().skins.getActiveSkin(kind)->getEventId(), event);
        pullShelf(700);
        ASSERT_TRUE(reaches(PlayState::kWinning));
        runSeconds(1);
        EXPECT_EQ(countInTruck(), 40);
        ++worn;
    }
    // Without this the test would pass when no zip was found or none held a skin.
    EXPECT_GT(worn, 0);
    EXPECT_THAT(takeMissing(), testing::IsEmpty());
}
