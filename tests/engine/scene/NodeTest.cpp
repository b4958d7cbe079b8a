/*
 * Checks the node tree (transforms, child order, opacity, lifetime, removal) and the timers that
 * run on it. Time moves only through runFrames and runSeconds, so delays and distances come out as
 * exact frame counts. Nodes belong to their parent or to the autorelease pool; a test that needs
 * one for longer holds it in a RefPtr.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/scene/Scheduler.h"
#include "tests/support/Frames.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

Node* addNode(Node* parent, std::string name = {}, int z = 0) {
    Node* node = Node::create();
    parent->addChild(node, z, std::move(name));
    return node;
}

TEST(Node, TurnsClockwiseAboutItsAnchorThroughTheParentChain) {
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2);
    Node* node = addNode(parent);
    node->setContentSize({20, 10});
    node->setAnchorPoint(kAnchorMiddle);
    node->setRotation(90);

    // The point lies 10 right of the anchor (10, 5). A quarter turn clockwise makes that 10 down,
    // the parent's scale doubles it to 20, and its position gives (100, 100 - 20).
    const Vec2 rightEdge = node->convertToWorldSpace({20, 5});
    EXPECT_LT(rightEdge.distance({100, 80}), 1e-3);
    EXPECT_LT(node->convertToNodeSpace(rightEdge).distance({20, 5}), 1e-3);
    // A scale of zero has no inverse, so the hit test must answer no, even at the anchor itself.
    node->setScale(0);
    EXPECT_FALSE(node->containsWorldPoint({100, 100}));
}

TEST(Node, OrdersChildrenByZThenArrival) {
    Node* parent = Node::create();
    Node* raised = addNode(parent, "raised");
    addNode(parent, "front", 1);
    addNode(parent, "middle");
    addNode(parent, "behind", -1);
    // Changing z counts as a new arrival: "raised" was added first, yet goes behind nobody at z 1
    // and lands after "front".
    raised->setLocalZOrder(1);

    std::vector<std::string> names;
    for (Node* child : parent->getChildren()) names.push_back(child->getName());
    EXPECT_THAT(names, ElementsAre("behind", "middle", "front", "raised"));
}

TEST(Node, CascadesOpacityOnlyWhereSwitchedOn) {
    Node* parent = Node::create();
    Node* child = addNode(parent);
    Node* grandchild = addNode(child);
    parent->setOpacity(51);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    // The child now shows 255 * 51 / 255 = 51. The grandchild keeps 255, because the child's own
    // cascade is still off.
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 51);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);
}

TEST(Node, ADyingParentFreesItsChildrenAndSilencesItsCallbacks) {
    Node* parent = Node::create();
    // The RefPtr keeps the child alive when draining the pool frees the parent, so its cleared
    // parent pointer can be read.
    const RefPtr<Node> child = addNode(parent);
    auto late = guarded(parent, [] { FAIL(); });
    drainAutoreleasePool();
    EXPECT_EQ(child->getParent(), nullptr);
    late();
}

TEST(Node, ExitHandlersMayRemoveAnything) {
    Node* parent = addNode(showScene());
    Node* first = addNode(parent);
    Node* second = addNode(parent);
    int exits = 0;
    // The handler runs while the parent is leaving, with the parent already marked as stopped.
    // Removing siblings and the parent from here must neither break the walk over the children nor
    // make the second node exit twice.
    first->setOnExitCallback([&] {
        EXPECT_FALSE(parent->isRunning());
        first->removeFromParent();
        second->removeFromParent();
        parent->removeFromParent();
    });
    second->setOnExitCallback([&] { ++exits; });
    parent->removeFromParent();
    runFrames();
    EXPECT_EQ(exits, 1);
}

TEST(Node, RemovalWithoutCleanupOnlyPausesActionsAndTimers) {
    Scene* scene = showScene();
    const RefPtr<Node> node = addNode(scene);
    bool fired = false;
    node->runAction(moveBy(1, {60, 0}));
    node->scheduleOnce([&] { fired = true; }, 1, "key");
    runSeconds(0.5f);
    // Passing false keeps the action and the timer, each half done: 30 of 60 units, 0.5 of 1
    // second. The 2 seconds off the scene do not count, so another 0.5 seconds completes both.
    node->removeFromParent(false);
    runSeconds(2);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_FALSE(fired);

    scene->addChild(node);
    runSeconds(0.5f);
    EXPECT_EQ(node->getPositionX(), 60);
    EXPECT_TRUE(fired);
}

TEST(Scheduler, APendingKeyRestartsAndACallbackMayRescheduleItself) {
    showScene();
    int runs = 0;
    std::function<void()> again = [&] {
        if (++runs < 3) Scheduler::get().scheduleOnce(again, &runs, 0, "key");
    };
    Scheduler::get().scheduleOnce([] { FAIL(); }, &runs, 0.5f, "key");
    runSeconds(0.4f);
    // The same target and key replace the pending timer, so its FAIL never runs, and the delay
    // starts over: 29 frames are too few and the 30th fires. With a delay of 0 the callback then
    // runs again on later frames, until the count reaches 3.
    Scheduler::get().scheduleOnce(again, &runs, 0.5f, "key");
    runFrames(29);
    EXPECT_EQ(runs, 0);
    runFrames();
    EXPECT_EQ(runs, 1);
    runFrames(5);
    EXPECT_EQ(runs, 3);
}

TEST(Scheduler, ARepeatingTimerKeepsTimeAndSurvivesAnException) {
    int runs = 0;
    showScene()->schedule(
        [&](float) {
            if (++runs == 1) throw std::runtime_error("once");
        },
        0.025f, "key");
    // 10 / 0.025 = 400 runs, the one that throws included. The interval is no whole number of
    // frames, so the remainder must carry over from one run to the next.
    runSeconds(10);
    EXPECT_EQ(runs, 400);
}

}  // namespace
