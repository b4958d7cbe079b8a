/*
 * Plays a level with one magnet in the right wall and checks the reach of its field, which
 * gestures switch its colour and which of them cost a move. Gestures and running time go through
 * the level, and the tests then read the magnet, the ball and the move count.
 */
#include "game/level/objects/Magnet.h"
#include "game/level/objects/MagnetArrow.h"
#include "tests/support/Gestures.h"
#include "tests/support/LevelFixture.h"

using namespace engine;
using namespace test;
using namespace test::sketch;

class MagnetTest : public LevelFixture {
protected:
    /// A magnet in the right wall, whose field reaches left over a shelf with a ball on it.
    Magnet* playWithMagnet(bool red) {
        const auto puzzle = funnel();
        puzzle->pins = {shelf(700)};
        puzzle->balls = {colored({400, 720})};
        puzzle->magnets = {{{{kRightWall, 700}, {kRightWall, 900}}, red}};
        play(puzzle);
        return findInField<Magnet>();
    }
};

TEST_F(MagnetTest, PullsWhenBlueAndPushesWhenRed) {
    const Magnet* magnet = playWithMagnet(false);
    EXPECT_GT(balls()[0]->getPositionX(), 550);
    EXPECT_EQ(magnet->getForce({380, 800}), Vec2(40, 0));
    EXPECT_EQ(magnet->getForce({590, 800}), Vec2(40, 0));
    // The magnet spans the heights 700 to 900, so 695 and 905 lie just beyond its ends.
    for (Vec2 outside : {Vec2(260, 800), Vec2(595, 800), Vec2(500, 905), Vec2(500, 695)}) {
        EXPECT_EQ(magnet->getForce(outside), Vec2());
    }

    tapLevel({kRightWall, 800});
    EXPECT_EQ(level().moves.getStepsUsed(), 1);
    EXPECT_TRUE(runUntil([&] { return balls()[0]->getPositionX() < 250; }, 1));
}

TEST_F(MagnetTest, ASwipeSwitchesItOnlyAgainstItsForce) {
    const struct {
        Vec2 swipe;
        bool switches;
    } cases[] = {{{-80, 0}, false}, {{39, 0}, false}, {{40, 70}, false}, {{70, 40}, true}};
    const Magnet* magnet = playWithMagnet(true);
    // The cases share one magnet, so the swipe that switches it has to come last. Red pushes left,
    // so a swipe must go right to oppose it.
    for (const auto& each : cases) {
        const Vec2 start(kRightWall, 800);
        flick(start, start + each.swipe);
        EXPECT_EQ(magnet->isRed(), !each.switches) << each.swipe.x << ", " << each.swipe.y;
    }
}

TEST_F(MagnetTest, RestsBetweenSwitchesAndLeavesOneArrowBehind) {
    playWithMagnet(true);
    // The taps come at about 0, 0.3, 0.8 and 1.3 seconds. Three counted moves mean that one tap
    // had no effect, which fits the one that follows another by only 0.3.
    for (float wait : {0.3f, 0.5f, 0.5f, 1.f}) {
        tapLevel({kRightWall + 35, 800});  // On the horseshoe.
        runSeconds(wait);
    }
    EXPECT_EQ(level().moves.getStepsUsed(), 3);
    const auto isArrow = [](Node* node) { return dynamic_cast<MagnetArrow*>(node) != nullptr; };
    EXPECT_EQ(std::ranges::count_if(level().field->getChildren(), isArrow), 1);
}
