/*
 * Runs custom and sliding scene transitions frame by frame and checks where the scenes and the
 * open dialogs end up, then checks the stack of scene states. A transition test hands `next` to
 * the director in place of the fixture's `scene`, lets time pass, and then asks whether `next` is
 * running, rests at the origin and was told of its arrival exactly once. Action files have to be
 * written before the transition that names them is created.
 */
#include "Velko/Classes/dialogs/DialogBase.h"
#include "Velko/Classes/scenes/SceneStack.h"
#include "Velko/Classes/scenes/StatefulScene.h"
#include "Velko/Classes/scenes/TransitionCustom.h"
#include "Velko/Classes/scenes/TransitionSlide.h"
#include "tests/support/UiTest.h"

using namespace engine;
using namespace orrin;
using namespace test;

namespace {

class CountingScene : public StatefulScene {
public:
    int arrivals = 0;

    SceneState* getState() override { return makeState<CountingScene>(); }
    void onEnterTransitionDidFinish() override {
        StatefulScene::onEnterTransitionDidFinish();
        // A count rather than a flag, so that a transition which ends twice is noticed.
        ++arrivals;
    }
};

class BareDialog : public DialogBase {
    void makeContent() override { _content = Node::create(); }
};

class Scenes : public UiTest {
protected:
    /// The new scene slides in for half a second, and then runs `ending`.
    void startTransition(const std::string& rootAttributes, const std::string& ending) {
        // The outgoing action calls finish at once, so with an empty `ending` only the incoming
        // side is left unfinished, and that alone must hold the transition open.
        writeAsset("change.xml", "<Transition " + rootAttributes +
                                     "><SceneIn><Action><Sequence><MoveTo duration='0.5' pos='0,0'/>" + ending +
                                     "</Sequence></Action></SceneIn><SceneOut><Action><CallFunc "
                                     "func='finish'/></Action></SceneOut></Transition>");
        Director::get().replaceScene(TransitionCustom::create(next, "change"));
        // Two frames get the transition going but leave the half-second move still running, so a
        // test can look at the scenes midway.
        runFrames(2);
    }

    void expectArrivedOnce() {
        EXPECT_EQ(Director::get().getRunningScene(), next);
        EXPECT_THAT(next->getPosition(), IsAbout(0, 0));
        EXPECT_EQ(next->arrivals, 1);
    }

    const std::string finish = "<CallFunc func='finish'/>";
    RefPtr<CountingScene> next = create<CountingScene>();
};

TEST_F(Scenes, KeptDialogsMoveAtTheStartWhenTheNewSceneIsOnTop) {
    const RefPtr<BareDialog> first = show<BareDialog>(), second = show<BareDialog>(), dropped = show<BareDialog>();
    // `first` asks twice but moves once: the new scene has two children below, not three.
    // `dropped` never asks and stops running with the old scene.
    for (BareDialog* dialog : {first, second, first}) dialog->setKeepDuringTransition();
    // A dialog that was never shown may ask too, and it is not carried over.
    create<BareDialog>()->setKeepDuringTransition();
    runFrames();

    startTransition("", finish + finish);
    EXPECT_EQ(next->getChildrenCount(), 2u);
    EXPECT_EQ(show<BareDialog>()->getParent(), next);
    EXPECT_EQ(next->arrivals, 0);

    runSeconds(0.6f);
    expectArrivedOnce();
    EXPECT_THAT(first->getWorldPosition(), IsAbout(0, 0));
    EXPECT_EQ(first->getLocalZOrder(), 500);
    EXPECT_FALSE(dropped->isRunning());
    EXPECT_TRUE(pressBack());
}

TEST_F(Scenes, KeptDialogsMoveAtTheEndWhenTheOldSceneIsOnTop) {
    auto* dialog = show<BareDialog>();
    dialog->setKeepDuringTransition();
    startTransition("isInSceneOnTop='false'", finish);
    // While the old scene is the upper one, its dialog has to stay in it, or it would be drawn
    // with the scene underneath.
    EXPECT_EQ(dialog->getParent(), scene);
    runSeconds(0.6f);
    EXPECT_EQ(dialog->getParent(), next);
}

TEST_F(Scenes, ATransitionThatNeverFinishesEndsAtItsLimit) {
    startTransition("", "");
    runSeconds(1);
    // The move took half a second, so after one second only the missing finish keeps the scene
    // from arriving.
    EXPECT_EQ(next->arrivals, 0);
    runSeconds(TransitionCustom::kTimeLimit);
    expectArrivedOnce();
}

TEST_F(Scenes, AnUnreadableTransitionEndsAtOnce) {
    EXPECT_EQ(TransitionCustom::create(nullptr, "absent"), nullptr);
    Director::get().replaceScene(TransitionCustom::create(next, "absent"));
    runFrames(2);
    expectArrivedOnce();
}

TEST_F(Scenes, ATransitionMayComeFromTwoActionFiles) {
    // Only the incoming action calls finish, after 0.2 s. The arrival within 0.3 s therefore does
    // not depend on the outgoing action.
    writeAsset("in.xml", "<Action><Sequence><Delay duration='0.2'/>" + finish + "</Sequence></Action>");
    writeAsset("out.xml", "<Action><RotateBy angle='5'/></Action>");
    Director::get().replaceScene(TransitionCustom::create(next, "in", "out", false));
    runSeconds(0.3f);
    expectArrivedOnce();
    EXPECT_EQ(scene->getRotation(), 5);
}

TEST_F(Scenes, PushInSlidesBothScenesToTheLeft) {
    Director::get().replaceScene(TransitionPushIn::create(0.5f, next));
    runSeconds(0.25f);
    // Halfway through, an even slide over 750 units would put the old scene near -375 and the new
    // one near 375; the bound of -300 leaves room for frame timing.
    EXPECT_LT(scene->getPositionX(), -300);
    EXPECT_NEAR(next->getPositionX() - scene->getPositionX(), 750, 0.01);
    runSeconds(0.4f);
    expectArrivedOnce();
}

TEST_F(Scenes, PopOutSlidesThemToTheRight) {
    Director::get().replaceScene(TransitionPopOut::create(0.5f, next));
    runSeconds(0.25f);
    EXPECT_GT(scene->getPositionX(), 300);
    EXPECT_NEAR(scene->getPositionX() - next->getPositionX(), 750, 0.01);
    runSeconds(0.4f);
    expectArrivedOnce();
}

TEST_F(Scenes, TheStackKeepsStatesFromWhichScenesAreMadeAnew) {
    SceneStack& stack = SceneStack::globalStack;
    // Weak pointers hold no state alive, so once the frames have run, the states exist only
    // because the stack keeps them.
    const WeakPtr<SceneState> root = next->getState(), middle = next->getState(), top = next->getState();
    for (SceneState* state : {root, middle, top}) stack.push(state);
    runFrames();

    EXPECT_EQ(stack.pop(), top.get());
    EXPECT_EQ(stack.top(), middle.get());
    EXPECT_EQ(stack.popToRoot(), root.get());
    EXPECT_EQ(stack.pop(), nullptr);
    EXPECT_NE(dynamic_cast<CountingScene*>(root->restore()), nullptr);
    // Each restore builds another scene, so two calls never give the same object.
    EXPECT_NE(root->restore(), root->restore());
}

}  // namespace
