/*
 * Checks the helpers that find, align, shrink, move and shake nodes, and the one that vibrates the
 * phone. The tests build small trees under the fixture's `scene`, call a helper and compare
 * positions with sums that can be done by hand. Boxes are placed by their middle, and the screen
 * measures 750 by 1334. Effects that take time are driven by runFrames and runSeconds, so a check
 * holds just for the moment to which the test has run.
 */
#include "Velko/Classes/GameDelegate.h"
#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Animations.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Vibration.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/actions/Actions.h"
#include "engine/render/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/FakeJava.h"
#include "tests/support/UiTest.h"

using namespace engine;
using namespace orrin;
using namespace test;

namespace {

using NodeUtils = UiTest;

TEST_F(NodeUtils, FindsTheLatestMatchAndLooksPastANamesakeOfAnotherType) {
    // The order of creation matters. The search by name alone gives the last "x", inside the later
    // branch. The typed search gives the one directly under the scene, not the LayerColor that
    // sits beside the namesake.
    auto* wanted = make<LayerColor>(scene);
    wanted->setName("x");
    Node* branch = addBox(scene, {});
    make<LayerColor>(branch)->setName("x");
    Node* namesake = addBox(branch, {});
    namesake->setName("x");

    EXPECT_EQ(findChildById(scene, "x"), namesake);
    EXPECT_EQ(findChildById<LayerColor>(scene, "x"), wanted);
    EXPECT_EQ(findChildById(scene, "y"), nullptr);
    EXPECT_EQ(findChildById(nullptr, "x"), nullptr);
}

TEST_F(NodeUtils, AlignCentresOnTheUnscaledParentAndMeasuresEdgesOnTheScaledOne) {
    Node* parent = addBox(scene, {200, 100});
    parent->setScale(2);
    Node* node = addBox(parent, {100, 40});

    // The centre is taken from the parent's own size: 200 / 2 + 1 = 101 and 100 / 2 + 2 = 52.
    Align(node).center({1, 2});
    EXPECT_THAT(node->getPosition(), IsAbout(101, 52));
    // Margins are measured in the doubled size of 400 by 200, less half the node: 400 - 10 - 50 =
    // 340 and 200 - 10 - 20 = 170.
    Align(node).rightMargin(10).topMargin(10);
    EXPECT_THAT(node->getPosition(), IsAbout(340, 170));
    Align(node).leftMargin(10).bottomMargin(10);
    EXPECT_THAT(node->getPosition(), IsAbout(60, 30));

    const Node* above = addBox(parent, {60, 20}, {100, 100});
    // The lower edge of `above` is at 100 - 10 = 90, so the middle of the node lands at 90 - 5 -
    // 20 = 65.
    Align(node).belowCenter(above, 5);
    EXPECT_THAT(node->getPosition(), IsAbout(100, 65));
    // Left edges are lined up here: 100 - 30 = 70, plus the offset of 3, plus half the node's
    // width, gives 123.
    Align(node).belowLeft(above, 3, 5);
    EXPECT_THAT(node->getPosition(), IsAbout(123, 65));

    // Without a parent the screen is used instead: 750 / 2 = 375 and 1334 - 5 = 1329. With no node
    // at all, every call in the chain does nothing.
    Node* orphan = addBox(nullptr, {10, 10});
    Align(orphan).centerX().topMargin(0);
    EXPECT_THAT(orphan->getPosition(), IsAbout(375, 1329));
    Align(nullptr).center().rightMargin(1).topMargin(1).belowCenter(node, 0);
}

TEST_F(NodeUtils, ALabelShrinksToAWidthThenEndsInAnEllipsisAndNeverVanishes) {
    const auto shrunk = [&](const std::string& text, float width) {
        Label* label = makeBoldLabel(scene, text, 56);
        shrinkToWidth(label, width);
        return label;
    };
    // The three texts cover the three outcomes: one fits as it is, one may need a smaller scale,
    // and one is too long even at the smallest scale of 0.4 and has to be cut.
    for (const std::string& text :
         {std::string("News"), std::string("A title a little too long"), std::string(5000, 'T')}) {
        SCOPED_TRACE(text.substr(0, 30));
        const Label* label = shrunk(text, 610);
        EXPECT_LE(getScaledSize(label).width, 610.5f);
        EXPECT_GE(label->getScale(), 0.4f);
        EXPECT_GE(getScaledSize(label).height, 0.4f * makeBoldLabel(scene, "T", 56)->getContentSize().height);
        // The label still answers with its full text, even when an ellipsis is what it shows.
        EXPECT_EQ(label->getString(), text);
    }
    EXPECT_EQ(shrunk("News", 610)->getScale(), 1);

    // The width holds for the next text, which may fit whole again.
    Label* label = shrunk(std::string(5000, 'T'), 100);
    // The label was cut and scaled down for the long text, and both must be undone, or "OK" would
    // stay small.
    label->setString("OK");
    shrinkToWidth(label, 100);
    EXPECT_EQ(label->getScale(), 1);
    EXPECT_EQ(label->getContentSize(), makeBoldLabel(scene, "OK", 56)->getContentSize());

    // A button that fits its text to its width does the same.
    auto* button = make<FlatButton>(scene);
    button->setText(std::string(300, 'B'), 40);
    button->enableAutoScale(420);
    EXPECT_GE(button->getLabel()->getScale(), 0.4f);
    EXPECT_LE(getScaledSize(button->getLabel()).width, 420.5f);
}

TEST_F(NodeUtils, ResetParentKeepsThePlaceOnScreenAndTheActions) {
    // The outer box has no size, so the node stands at 100 + 10 = 110 on both axes of the screen.
    Node* node = addBox(addBox(scene, {}, {100, 100}), {}, {10, 10});
    node->runAction(delay(1));
    auto* list = make<ui::ScrollView>(scene);
    list->setContentSize({300, 300});
    // The inner container is taller than the view, so its origin differs from the list's and the
    // position has to be converted into the container's space.
    list->setInnerContainerSize({300, 900});

    resetParent(node, list);
    EXPECT_EQ(node->getParent(), list->getInnerContainer());
    EXPECT_THAT(node->getWorldPosition(), IsAbout(110, 110));
    // Taking a node out of its parent in the ordinary way may stop its actions, so the move has to
    // preserve them.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(NodeUtils, AShakeThatInterruptsAnotherStillEndsAtRest) {
    shakeScreen(0, 3, {10, 4});
    runFrames(2);
    EXPECT_NE(scene->getPosition(), Vec2());
    // The second shake starts while the scene is off its place. If it took that offset for the
    // place of rest, the scene would stay shifted for good.
    shakeScreen(0, 2, {6, 6});
    runSeconds(0.5f);
    EXPECT_THAT(scene->getPosition(), IsAbout(0, 0));
}

TEST_F(NodeUtils, VibrationIsThrottledAndFollowsTheSetting) {
    FakeJava java;
    // The three calls come two frames apart, and just two of them reach Java.
    for (int tick = 0; tick < 3; ++tick, runFrames(2)) shortVibrate();
    EXPECT_EQ(java.calls().size(), 2u);

    struct Still : GameDelegate {
        bool isVibrateOn() const override { return false; }
    };
    setGameDelegate(std::make_unique<Still>());
    // The pause takes the throttle out of play, so it is the setting alone that stops the next
    // call.
    runSeconds(1);
    shortVibrate();
    EXPECT_EQ(java.calls().size(), 2u);
}

}  // namespace
