/*
 * Exercises the hidden ways into the developer tools: a row of taps that opens the easter egg,
 * eleven quick taps that ask for a password, the password itself and a V-shaped stroke. The
 * fixture puts a tiny node on the scene and sends taps just inside or outside its touch area.
 * Whether a gesture worked is read from the dialogs that appear as direct children of the scene,
 * from recorded Java events or from a call counter.
 */
#include "Velko/Classes/devtools/CheatPasswordDialog.h"
#include "Velko/Classes/devtools/CheatTool.h"
#include "Velko/Classes/devtools/EasterEggDialog.h"
#include "Velko/Classes/devtools/EasterEggTrigger.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/widgets/TextField.h"
#include "tests/support/FakeJava.h"
#include "tests/support/UiTest.h"

using namespace engine;
using namespace orrin;

namespace {

class DevTools : public test::UiTest {
protected:
    // The watched node is a dot; these lie just inside and outside of the room that a finger is given around it.
    static constexpr Vec2 kInside{149, 139}, kOutside{151, 100};

    DevTools() { SpriteFrameCache::get().addSpriteFramesWithFile("res/main.plist"); }

    static void tap(int times, Vec2 point = kInside) {
        for (int i = 0; i < times; ++i) test::tapAt(point);
    }

    template <class T>
    static T* childOf(const Node* parent) {
        // Looks at direct children only and returns the first match, or null if there is none.
        for (Node* child : parent->getChildren()) {
            if (auto* match = dynamic_cast<T*>(child)) return match;
        }
        return nullptr;
    }

    /// One stroke, of a single move for each step.
    static void draw(const std::vector<Vec2>& steps) {
        Touch touch{.location = {200, 600}};
        EventDispatcher::get().dispatchTouches(TouchPhase::kBegan, {touch});
        for (const Vec2 step : steps) {
            // Steps are offsets that add up, and a negative y goes down: {60, -60} leads from
            // (200, 600) to (260, 540).
            touch.location += step;
            EventDispatcher::get().dispatchTouches(TouchPhase::kMoved, {touch});
        }
        EventDispatcher::get().dispatchTouches(TouchPhase::kEnded, {touch});
    }

    test::FakeJava java;
    RefPtr<Node> node = addBox(scene, {2, 2}, {100, 100});
};

TEST_F(DevTools, TheEasterEggNeedsItsTouchesInARowHoweverSlow) {
    EasterEggTrigger::startTrigger(node, 3);
    // A second trigger is ignored while the first is active. Had it been accepted, a single tap at
    // kInside would have opened the dialog.
    EasterEggTrigger::startTrigger(addBox(scene, {2, 2}, kInside), 1);
    tap(2);
    // The tap outside resets the count, so the two that follow make 2 of 3, and the one after the
    // pause completes the row.
    tap(1, kOutside);
    tap(2);
    EXPECT_FALSE(childOf<EasterEggDialog>(scene));

    test::runSeconds(5);
    tap(1);
    ASSERT_TRUE(childOf<EasterEggDialog>(scene));
    EXPECT_EQ(java.events("Easter_egg_shown").size(), 1u);

    childOf<EasterEggDialog>(scene)->removeFromParent();
    tap(2);
    EXPECT_FALSE(childOf<EasterEggDialog>(scene));
}

TEST_F(DevTools, ADetectorGoesWithItsNodeAndMakesRoomForTheNext) {
    EasterEggTrigger::startTrigger(node, 1);
    CheatTool::detectEnableGuesture(addBox(nullptr, {2, 2}));  // This one never enters a scene.
    // Leaving the scene ends the trigger for good, even though the same node returns. The
    // fixture's RefPtr keeps the node alive in between.
    node->removeFromParent(false);
    scene->addChild(node);
    tap(1);
    EXPECT_FALSE(childOf<EasterEggDialog>(scene));

    CheatTool::detectEnableGuesture(node);
    tap(11);
    EXPECT_TRUE(childOf<CheatPasswordDialog>(scene));
}

TEST_F(DevTools, ElevenQuickTapsAskForThePassword) {
    CheatTool::detectEnableGuesture(node);
    tap(10);
    // The pause breaks the series; without it, the next tap would be the eleventh.
    test::runSeconds(0.3f);
    tap(10);
    tap(1, kOutside);  // It ends the series, but starts the clock for the next.
    tap(9);
    EXPECT_FALSE(childOf<CheatPasswordDialog>(scene));
    // The outside tap took the place of the first tap, so ten inside taps are enough here.
    tap(1);
    EXPECT_TRUE(childOf<CheatPasswordDialog>(scene));
}

TEST_F(DevTools, OnlyTheExactPasswordSwitchesCheatingOn) {
    // Holding a reference keeps the dialog valid for isDismissed after it has closed.
    const RefPtr dialog = show<CheatPasswordDialog>();
    const auto accepts = [&](const char* text) {
        test::runSeconds(0.6f);
        childOf<TextField>(dialog->getContent())->setString(text);
        test::tap(findChildById(dialog, "SAVE"));
        EXPECT_EQ(dialog->isDismissed(), CheatTool::isEnabled());
        return CheatTool::isEnabled();
    };
    EXPECT_FALSE(accepts(""));
    kCheatPassword = "rolling!";
    EXPECT_FALSE(accepts("Rolling!"));
    EXPECT_TRUE(accepts("rolling!"));

    test::runSeconds(1);
    CheatTool::detectEnableGuesture(node);
    tap(11);
    // Once cheating is on, the taps no longer ask for the password.
    EXPECT_FALSE(childOf<CheatPasswordDialog>(scene));
}

TEST_F(DevTools, OnlyAFullVCallsBack) {
    int calls = 0;
    CheatTool::startMonitor([&] { ++calls; });
    CheatTool::startMonitor([] { ADD_FAILURE() << "The first callback should stay"; });
    EXPECT_EQ(java.events("Cheat_enabled").size(), 2u);

    // A stroke must go down and to the right, then up and to the right, far enough on both arms.
    // The right arm rises 1 + 50 = 51 in row 0 and passes, but 1 + 49 = 50 in row 4 and fails.
    // Level and upright steps are fine, as row 1 shows; going left or down again on the second
    // arm, or up before the first, spoils it.
    const std::pair<std::vector<Vec2>, int> strokes[] = {
        {{{60, -60}, {1, 1}, {50, 50}}, 1},
        {{{30, 0}, {30, -60}, {0, 1}, {60, 0}, {0, 60}}, 1},
        {{{40, -60}, {1, 1}, {60, 60}}, 0},
        {{{60, -40}, {1, 1}, {60, 60}}, 0},
        {{{60, -60}, {1, 1}, {60, 49}}, 0},
        {{{60, -60}, {1, 1}, {-1, 1}, {70, 70}}, 0},
        {{{60, -60}, {1, 1}, {1, -1}, {70, 70}}, 0},
        {{{1, 1}, {60, -60}, {1, 1}, {60, 60}}, 0},
        {{{120, -120}}, 0},
    };
    for (int row = 0; const auto& [steps, expected] : strokes) {
        draw(steps);
        // Resetting the counter keeps rows independent and also catches a stroke that calls back
        // twice.
        EXPECT_EQ(std::exchange(calls, 0), expected) << "row " << row;
        ++row;
    }
}

}  // namespace
