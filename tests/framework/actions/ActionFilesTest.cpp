/*
 * Builds actions from small XML files, runs them on nodes and checks the state they leave behind.
 * The read helper writes the XML as an asset and loads it back through the same function that
 * games use, so parsing and running are tested together. Malformed or unknown parts are mixed in
 * throughout, to show what is skipped and what still runs. The last test drives a curve action
 * directly, without XML.
 */
#include "Velko/Classes/actions/ActionSets.h"
#include "Velko/Classes/actions/BezierToWithRotation.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/effects/SkeletonNode.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"
#include "tests/support/UiTest.h"

using namespace engine;
using namespace orrin;
using namespace test;

namespace {

class ActionFiles : public UiTest {
protected:
    static Action* read(const std::string& xml, const ActionCallbacks& callbacks = {}) {
        // Each call overwrites the same asset, so the action has to be built before the next call.
        writeAsset("action.xml", xml);
        return createActionWithXml("action", callbacks);
    }

    Node* node = addBox(scene, {10, 10});
};

TEST_F(ActionFiles, AGroupLeavesOutWhatCannotBeMade) {
    int calls = 0;
    // The unusable entries last 9 seconds where they have a duration, so keeping one would hold up
    // the rest beyond the 0.6 seconds that are run.
    node->runAction(read(R"(<Sequence>
            <Place pos="10,0"/> <Odd duration="9"/> <Scale duration="9"/> <CallFunc func="unknown"/> <Spawn/>
            <Spawn><MoveBy duration="0.5" offset="0,50%"/><Scale duration="0.5" y="3"/><FadeTo opacity="7"/></Spawn>
            <CallFunc func="done"/>
        </Sequence>)",
                         {{"done", [&] { ++calls; }}}));
    runSeconds(0.6f);
    // The 50% comes to 667, half of 1334, so it is not taken from the node's own height of 10.
    EXPECT_THAT(node->getPosition(), IsAbout(10, 667));
    // Only y is given in the file, so x keeps its scale of 1.
    EXPECT_THAT(Vec2(node->getScaleX(), node->getScaleY()), IsAbout(1, 3));
    EXPECT_EQ(node->getOpacity(), 7);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(createActionWithXml("absent"), nullptr);
}

TEST_F(ActionFiles, EasesAndRepeatsWrapTheAction) {
    const auto xAfter = [&](float seconds, const std::string& attributes) {
        const RefPtr<Node> mover = addBox(scene, {});
        mover->runAction(read("<MoveBy duration='1' offset='100,0' " + attributes + "/>"));
        // The action was given no tag and is found under -1. Seeking puts it at an exact time,
        // independent of frame lengths.
        mover->getActionByTag(-1)->seek(seconds);
        return mover->getPositionX();
    };
    // Halfway through, the quadratic ease gives 0.5 * 0.5 * 100 = 25 and rate 3 gives 0.125 * 100
    // = 12.5. An unknown ease leaves the motion linear.
    EXPECT_NEAR(xAfter(0.5f, "ease='easeInQuad'"), 25, 0.01);
    EXPECT_NEAR(xAfter(0.5f, "ease='easeIn' rate='3'"), 12.5, 0.01);
    EXPECT_NEAR(xAfter(0.5f, "ease='odd'"), 50, 0.01);
    EXPECT_NEAR(xAfter(9, "repeat='1'"), 100, 0.01);
    EXPECT_NEAR(xAfter(9, "repeat='3'"), 300, 0.01);
    // The ease applies within each round: nine full rounds make 900, and half of the tenth adds
    // 25.
    EXPECT_NEAR(xAfter(9.5f, "repeat='-1' ease='easeInQuad'"), 925, 0.01);
}

TEST_F(ActionFiles, ASetPreparesItsNodesAndStopsAtAMalformedEntry) {
    Node* child = addBox(node, {});
    child->setName("child");
    writeAsset("set.xml", R"(<ActionSet pos="5,5" opacity="127.9">
        <Action nodeId="absent"/>
        <Action nodeId="child" move="${move}"><RotateBy duration="0.1" angle="90"/></Action>
        <Action/>
        <Action><Hide/></Action></ActionSet>)");
    // The placeholder ${move} is filled from this object. An entry for an absent node is passed
    // over, but the empty Action ends the reading, so the Hide after it never runs.
    runActionWithXml(node, "set", Json{{"move", "3,4"}});
    runSeconds(0.2f);

    // The fraction of 127.9 is cut off, not rounded.
    EXPECT_EQ(node->getOpacity(), 127);
    EXPECT_THAT(node->getPosition(), IsAbout(5, 5));
    EXPECT_THAT(child->getPosition(), IsAbout(3, 4));
    EXPECT_EQ(child->getRotation(), 90);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionFiles, AnimateSkipsMissingFramesAndDistrustsItsFormat) {
    addFrame("f1.png", 1, 1);
    const SpriteFrame* last = addFrame("f3.png", 1, 1);
    auto* sprite = make<Sprite>(scene);
    sprite->runAction(read("<Animate src='f%d.png' start='1' end='4'/>"));
    // Formatting with %s and %n would access memory through arguments that are not there, so this
    // pattern must have no effect on the sprite.
    sprite->runAction(read("<Animate src='f%s%n.png' start='1' end='4' delay='0.1'/>"));
    runFrames(2);
    // Frames 2 and 4 do not exist, so the animation ends on frame 3.
    EXPECT_EQ(sprite->getSpriteFrame(), last);
}

TEST_F(ActionFiles, SpineActionSwitchesOnlySkeletons) {
    auto* balls = make<SpineAnimation>(scene, "spine/splash_loading.json");
    // The cast gives both list elements the same type, as the braces require. The plain node has
    // no skeleton and must survive the action.
    for (Node* target : {node, static_cast<Node*>(balls)})
        target->runAction(read("<SpineAction track='1' name='loading'/>"));
    runFrames();
    EXPECT_EQ(balls->getSkeleton()->getAnimation(1), "loading");
}

TEST_F(ActionFiles, ACurveTiltsItsNodeWithoutTurningItOver) {
    for (const float direction : {1.0f, -1.0f}) {
        // The curve starts from wherever the node is, so the second pass needs it back at the
        // origin.
        node->setPosition({});
        Action* flight = node->runAction(
            BezierToWithRotation::create(1, {{300 * direction, 0}, {100 * direction, 100}, {200 * direction, 100}}));
        flight->update(0);
        // The curve leaves at 45 degrees upwards. Flying left, the node tilts by 45 instead of
        // turning by -135, which would put it upside down.
        EXPECT_NEAR(node->getRotation(), -45 * direction, 0.01);
        flight->update(0.5f);
        // The controls at (100, 100) and (200, 100) give y = 3/8 * 100 + 3/8 * 100 = 75 halfway.
        EXPECT_THAT(node->getPosition(), IsAbout(150 * direction, 75));
        EXPECT_NEAR(node->getRotation(), 0, 0.01);
    }
}

}  // namespace
