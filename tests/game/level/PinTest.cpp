/*
 * Checks which touches pull a pin or move a press pin, and what each costs in moves. Each test
 * builds a puzzle from the sketch helpers, opens or plays it, and sends gestures in level
 * coordinates. The results are read from the pins, the balls and the level's move count, so a
 * touch that is ignored shows as a count that stays the same.
 */
#include "game/level/objects/Pin.h"
#include "game/level/objects/PressPin.h"
#include "game/level/objects/TutorialFinger.h"
#include "tests/support/Gestures.h"
#include "tests/support/LevelFixture.h"

using namespace engine;
using namespace test;
using namespace test::sketch;

using PinTest = LevelFixture;

TEST_F(PinTest, ComesOutOnATapOrASwipeTowardsItsHead) {
    const struct {
        const char* gesture;
        Vec2 from, to;
        bool pulls;
    } cases[] = {
        {"tap just within reach", {300, 729.9f}, {300, 729.9f}, true},
        {"tap just out of reach", {300, 730}, {300, 730}, false},
        {"tap beyond the head", {88, 700}, {88, 700}, false},
        {"swipe outwards", {300, 700}, {279, 700}, true},
        {"short swipe outwards", {300, 700}, {281, 700}, false},
        {"swipe inwards", {300, 700}, {400, 700}, false},
        {"swipe across", {300, 700}, {300, 600}, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.gesture);
        open(onePin(1));
        // The reference keeps the pin alive once it has left the field, so its place and parent
        // can still be read below.
        const RefPtr<Pin> pin = findInField<Pin>();
        flick(each.from, each.to);
        EXPECT_EQ(pin->isPulled(), each.pulls);
        runSeconds(0.35f);
        // A pin that was not pulled gets a tolerance of 0: it may not have moved at all.
        EXPECT_NEAR(pin->getPositionX(), each.pulls ? -1010 : 0, each.pulls ? 10 : 0);
        EXPECT_EQ(pin->getParent() == nullptr, each.pulls);
    }
}

TEST_F(PinTest, TheNearerOfTwoTakesTheTouchUnlessItIsAlreadyOut) {
    const auto puzzle = funnel();
    puzzle->pins = {shelf(700), shelf(725)};
    open(puzzle);
    const std::vector<RefPtr<Pin>> pins = level().field->getPins();

    // 708 is 8 away from the shelf at 700 and 17 from the one at 725. Once the lower one is out, a
    // tap at the same height goes to the upper.
    tapLevel({300, 708});
    EXPECT_TRUE(pins[0]->isPulled());
    EXPECT_FALSE(pins[1]->isPulled());
    tapLevel({200, 708});
    EXPECT_TRUE(pins[1]->isPulled());
    EXPECT_EQ(level().moves.getStepsUsed(), 2);
}

TEST_F(PinTest, TheFirstTwoLevelsInsistOnThePinUnderTheFinger) {
    for (int index : {1, 2}) {
        const auto puzzle = funnel();
        puzzle->index = index;
        puzzle->pins = {shelf(900), shelf(700)};
        play(puzzle);
        EXPECT_NEAR(findInField<TutorialFinger>()->getPositionY(), 900, 0.1);

        pullShelf(700);
        // Level 1 ignores the wrong pin, while level 2 counts it. Both end at 2 moves, since in
        // level 2 the second pull at 700 finds that pin already out.
        EXPECT_EQ(level().moves.getStepsUsed(), index == 1 ? 0 : 1);
        pullShelf(900);
        pullShelf(700);
        EXPECT_EQ(level().moves.getStepsUsed(), 2);
        EXPECT_FALSE(findInField<TutorialFinger>());
    }
}

TEST_F(PinTest, APressPinOpensAndClosesTheWayAndIgnoresTapsWhileItMoves) {
    const auto puzzle = funnel();
    puzzle->pressPins = {{shelf(700), true}, {{{300, 300}, {300, 300}}, true}};  // One of no length is left out.
    puzzle->pins = {shelf(900)};
    puzzle->balls = {colored({375, 750}), colored({375, 950})};
    play(puzzle);

    tapLevel({75, 700});  // Past the end of the rod, but on its button.
    tapLevel({90, 700});
    EXPECT_EQ(level().moves.getStepsUsed(), 1);
    EXPECT_NEAR(secondsUntil([&] { return !findInField<PressPin>()->isBusy(); }), (490 - 40) / 600.f, 0.08);
    ASSERT_TRUE(runUntil([&] { return level().collector.getCollected() == 1; }));

    tapLevel({300, 700});  // Where the rod no longer is.
    EXPECT_EQ(level().moves.getStepsUsed(), 1);
    tapLevel({90, 700});
    runSeconds(1);
    pullShelf(900);
    runSeconds(12);
    // The second tap on the button has closed the rod again, so the upper ball comes to rest on it
    // at 717.5 instead of falling through.
    EXPECT_NEAR(balls()[1]->getPositionY(), 700 + 7.5 + 10, 1);
    EXPECT_TRUE(level().isPlaying()) << "a press pin is always one more move";
}
