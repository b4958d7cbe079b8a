/*
 * Sends touches and custom events through the dispatcher and checks which listeners hear them, and
 * in what order. Listeners hang on a node or on a fixed priority; most of them note letters in one
 * string, so a whole run is compared at once.
 */
#include <gmock/gmock.h>

#include "engine/input/EventDispatcher.h"
#include "tests/support/Frames.h"

using namespace engine;
using namespace test;

namespace {

class Input : public testing::Test {
protected:
    Node* addNode(Node* parent, int z = 0) {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }

    /// Notes a capital when a touch lands and the small letter when it lifts.
    TouchListener* claim(auto place, char mark) {
        auto* listener = listen<TouchListener>(place);
        // The string cannot be empty after the append, so this answers true and claims the touch.
        listener->onBegan = [this, mark](const Touch&) { return !(heard += mark).empty(); };
        listener->onEnded = [this, mark](const Touch&) { heard += char(std::tolower(mark)); };
        return listener;
    }

    Scene* scene = showScene();
    std::string heard;
};

TEST_F(Input, TouchesGoFrontToBackBetweenTheFixedPrioritiesUntilSwallowed) {
    Node* parent = addNode(scene);
    claim(1, 'F');
    claim(addNode(parent, -1), 'E');
    TouchListener* middle = claim(parent, 'D');
    claim(addNode(parent), 'C');
    claim(addNode(scene), 'B');
    claim(-1, 'A');
    tapAt({});
    // Negative priorities come first, then nodes from the front: a later sibling, a child above
    // its parent, the parent, a child with negative z. Positive priorities come last. The
    // listeners were added in the reverse order, so order of adding cannot explain the result.
    EXPECT_EQ(std::exchange(heard, ""), "ABCDEFabcdef");

    middle->swallowsTouches = true;
    tapAt({});
    EXPECT_EQ(heard, "ABCDabcd");
}

TEST_F(Input, AHandlerMayRemoveItsOwnNodeAndThoseBehind) {
    Node* behind = addNode(scene);
    claim(behind, 'B');
    Node* front = addNode(scene);
    // Only onBegan is replaced. The listener still notes 'a' on lifting, so the empty string shows
    // that a removed listener gets no end even for a touch it claimed.
    claim(front, 'A')->onBegan = [=](const Touch&) {
        front->removeFromParent();
        behind->removeFromParent();
        return true;
    };
    tapAt({});
    EXPECT_EQ(heard, "");
}

TEST_F(Input, MultiTouchListenersGetOnlyWhatNobodySwallowed) {
    Touches moved;
    listen<MultiTouchListener>(scene)->onMoved = [&](const Touches& touches) { moved = touches; };
    auto* button = listen<TouchListener>(addNode(scene));
    button->swallowsTouches = true;
    button->onBegan = [](const Touch& touch) { return touch.location.x < 10; };
    button->onCancelled = [&](const Touch&) { heard += '!'; };

    EventDispatcher::get().dispatchTouches(TouchPhase::kBegan, {{0, {5, 0}}, {1, {50, 0}}});
    // Touch 0 has left the button's range but stays with it, as the claim is made when it begins.
    // Only touch 1 reaches the other listener, moved by (53 - 50, 4 - 0).
    EventDispatcher::get().dispatchTouches(TouchPhase::kMoved, {{0, {60, 0}}, {1, {53, 4}}});
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].delta(), Vec2(3, 4));
    EventDispatcher::get().cancelAllTouches();
    EXPECT_EQ(heard, "!");
}

TEST_F(Input, CustomEventsArriveAtOnceByName) {
    // any_cast needs the exact type sent, here char; another type would throw.
    auto* listener = listenFor("a", scene, [&](const std::any& payload) { heard += std::any_cast<char>(payload); });
    EventDispatcher::get().dispatchCustomEvent("a", '1');
    EventDispatcher::get().dispatchCustomEvent("b", '2');
    listener->remove();
    EventDispatcher::get().dispatchCustomEvent("a", '3');
    EXPECT_EQ(heard, "1");
}

}  // namespace
