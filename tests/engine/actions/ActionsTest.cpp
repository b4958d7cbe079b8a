/*
 * Drives actions on one node in a shown scene, frame by frame, and checks them by the node's state
 * and by a string of letters. A callback action appends its letter as it fires, so the string
 * records both order and count. A sequence does nothing at runAction itself, so the tests run
 * frames before they read results. The easing curves need no scene and are checked as plain
 * functions.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/actions/Actions.h"
#include "tests/support/Frames.h"

using namespace engine;
using namespace test;

namespace {

class Actions : public testing::Test {
protected:
    void SetUp() override { showScene()->addChild(node); }
    ActionInstant* note(char mark) {
        // The action keeps a pointer to the fixture, so it must not fire after the test has ended.
        return call([this, mark] { notes += mark; });
    }

    RefPtr<Node> node = Node::create();
    std::string notes;
};

TEST_F(Actions, ASequenceCarriesLeftoverTimeAndReadsEachStartLate) {
    node->runAction(
        sequence(note('a'), moveTo(0.01f, {10, 0}), moveTo(0, {20, 0}), note('b'), moveBy(0.49f, {49, 0}), note('c')));
    EXPECT_EQ(notes, "");
    runFrames();
    // One frame of 1/60 s outlasts the 0.01 s move, so the move of no length and 'b' follow within
    // the same frame.
    EXPECT_EQ(notes, "ab");
    runFrames(14);
    // After 15 frames, 0.25 s, the last move has run 0.24 s of its 0.49 s: 20 + 24 = 44. It counts
    // from x = 20, where the node stood only once the earlier moves were done.
    EXPECT_NEAR(node->getPositionX(), 44, 1e-3);
    runFrames(15);
    EXPECT_EQ(notes, "abc");
    EXPECT_EQ(node->getPositionX(), 69);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, MovesAddUpAndFadesStartFromTheCurrentOpacity) {
    node->setOpacity(155);
    node->runAction(moveBy(1, {100, 0}));
    // The two moves overlap and must add up instead of overwriting each other. The fade starts
    // from 155, so half-way it stands at 155 + 100 / 2 = 205.
    node->runAction(spawn(moveBy(0.5f, {0, 50}), fadeIn(1), note('x')));
    runSeconds(0.5f);
    EXPECT_EQ(node->getOpacity(), 205);
    runSeconds(0.5f);
    EXPECT_LT(node->getPosition().distance({100, 50}), 1e-3);
    EXPECT_EQ(notes, "x");
}

TEST_F(Actions, RepeatsKeepTimeWhateverTheirCount) {
    node->runAction(sequence(repeat(sequence(note('a'), delay(0.1f)), 3), note('b'),
                             repeat(sequence(delay(0.25f), note('c')), UINT32_MAX)));
    // The first repeat ends at 0.3 s, so 'c' falls at 0.55, 0.8, 1.05 and 1.3 s. The second repeat
    // would last some 34 years.
    runSeconds(1.3f);
    EXPECT_EQ(notes, "aaabcccc");

    notes.clear();
    node->stopAllActions();
    // Repeating an action of no length must not hold a frame for ever: three frames give four
    // notes.
    node->runAction(repeatForever(note('z')));
    runFrames(3);
    EXPECT_EQ(notes, "zzzz");
}

TEST_F(Actions, ACallbackMayStopItsOwnActionOrDropItsNode) {
    // The sequence stops itself by its tag from inside its own step, so the move behind it never
    // starts and 'a' is noted once.
    node->runAction(repeatForever(sequence(note('a'), call([&] { node->stopActionByTag(7); }), moveTo(1, {9, 9}))), 7);
    runFrames(5);
    EXPECT_EQ(node->getPosition(), Vec2());

    const WeakPtr<Node> watched = node.get();
    node->runAction(sequence(removeSelf(), note('b'), delay(0.1f), note('c')));
    // With this reference dropped, the node ends once removeSelf has taken it out of the scene.
    // The sequence still reaches 'b' in that step, but not 'c'.
    node.reset();
    runSeconds(1);
    EXPECT_EQ(notes, "ab");
    EXPECT_EQ(watched.get(), nullptr);
}

TEST_F(Actions, CloneAndReverseRetraceAnEasedSequence) {
    // Serves only as a pattern: its clone runs for 0.4 s and its reverse for another 0.4 s, after
    // which the transform must equal the identity again.
    ActionInterval* there = sequence(eased(moveBy(0.2f, {30, 0}), ease::backOut), rotateBy(0.1f, 90), scaleBy(0.1f, 2));
    node->runAction(sequence(there->clone(), there->reverse()));
    runSeconds(0.4f);
    EXPECT_EQ(node->getRotation(), 90);
    runSeconds(0.4f);
    EXPECT_EQ(node->getNodeToParentTransform(), Affine());
}

TEST_F(Actions, AChainOfShortStepsStartedFromCallbacksLastsTheSumOfItsTimes) {
    // Each step starts the next from its callback, by an action, a timer or the two in turn, with delays that are no
    // whole number of frames; only the last frame may run over.
    enum class Link { kAction, kTimer, kInTurn };
    constexpr int kSteps = 50;
    for (const Link link : {Link::kAction, Link::kTimer, Link::kInTurn}) {
        double sum = 0;
        bool done = false;
        std::function<void(int)> start = [&](int step) {
            if (step == kSteps) return void(done = true);
            const float seconds = 0.02f + 0.011f * static_cast<float>(step % 5);
            sum += seconds;
            // The step is copied, since start has returned by the time the callback fires; start
            // itself is shared by reference.
            const auto next = [&start, step] { start(step + 1); };
            if (link == Link::kAction || (link == Link::kInTurn && step % 2 == 0)) {
                node->runAction(sequence(delay(seconds), call(next)));
            } else {
                node->scheduleOnce(next, seconds, "step");
            }
        };
        start(0);
        int frames = 0;
        while (!done && frames < 1000) {
            runFrames();
            ++frames;
        }
        // The 50 delays add up to 2.1 s. Rounding each up to whole frames would take 15 frames for
        // five steps, 2.5 s in all, and break the upper bound.
        EXPECT_GE(frames * kFrameSeconds, sum - 1e-4) << static_cast<int>(link);
        EXPECT_LT(frames * kFrameSeconds, sum + kFrameSeconds) << static_cast<int>(link);
    }
}

TEST(Ease, CurvesJoinTheCornersAndPassKnownPoints) {
    using namespace ease;
    // The value at a quarter tells similar curves apart: out(2) is a root, 0.25^(1/2) = 0.5, while
    // quadOut is 1 - 0.75^2 = 0.4375.
    const struct {
        Curve curve;
        float atQuarter;
    } cases[] = {
        {in(3), 0.015625f},    {out(2), 0.5f},        {inOut(2), 0.125f},       {sineOut, 0.38268f},
        {quadOut, 0.4375f},    {cubicInOut, 0.0625f}, {quartOut, 0.68359f},     {quintInOut, 0.015625f},
        {expoOut, 0.82322f},   {circOut, 0.66144f},   {backIn, -0.06414f},      {backInOut, -0.09968f},
        {bounceOut, 0.47266f}, {bounceIn, 0.02734f},  {elasticOut(), 0.91161f}, {elasticInOut(0.45f), 0.01197f},
    };
    for (const auto& [curve, atQuarter] : cases) {
        EXPECT_NEAR(curve(0), 0, 1e-5);
        EXPECT_NEAR(curve(0.25f), atQuarter, 1e-4);
        EXPECT_NEAR(curve(1), 1, 1e-5);
    }
}

}  // namespace
