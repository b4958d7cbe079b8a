/*
 * Checks when the director swaps scenes: each scene appends its enter, transition-finished and
 * exit calls to one shared string, which is compared with the expected order. A replacement takes
 * effect only as frames run, so the tests alternate requests with runFrames. Both clear the string
 * first, since it outlives a single test.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionScene.h"
#include "tests/support/Frames.h"

using namespace engine;
using namespace test;

namespace {

std::string story;

class TalkingScene : public Scene {
public:
    bool init(std::string name) {
        setName(std::move(name));
        return true;
    }
    void onEnter() override {
        Scene::onEnter();
        story += " +" + getName();
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        // By now the director must name this scene as the running one, not the transition that
        // brought it in.
        story += Director::get().getRunningScene() == this ? " =" + getName() : " too early";
    }
    void onExit() override {
        Scene::onExit();
        story += " -" + getName();
    }
};

TransitionScene* transitionTo(const char* name) {
    auto* transition = create<TransitionScene>(0, create<TalkingScene>(name));
    Director::get().replaceScene(transition);
    return transition;
}

TEST(Director, ReplacesScenesAtTheNextFramePlainlyOrThroughATransition) {
    story.clear();
    showScene(create<TalkingScene>("a"));
    Director::get().replaceScene(create<TalkingScene>("b"));
    EXPECT_EQ(story, " +a =a");
    runFrames();
    EXPECT_EQ(std::exchange(story, ""), " +a =a -a +b =b");

    TransitionScene* transition = transitionTo("c");
    runFrames();
    EXPECT_EQ(Director::get().getRunningScene(), transition);
    // Both scenes run during a transition: the old one still ticks, while the new one ends the
    // transition from inside its own action.
    transition->getOutScene()->runAction(call([] { story += " ticks"; }));
    transition->getInScene()->runAction(call([=] { transition->finish(); }));
    runFrames(2);
    EXPECT_EQ(story, " +c ticks -b =c");
}

TEST(Director, ATransitionCutShortLeavesNoSceneRunningBehind) {
    story.clear();
    showScene(create<TalkingScene>("a"));
    transitionTo("b");
    runFrames();
    TransitionScene* second = transitionTo("c");
    runFrames();
    Director::get().replaceScene(create<TalkingScene>("d"));
    // Finishing after d was requested must not bring c back: b and c both exit without ever
    // getting their "=".
    second->finish();
    runFrames();
    EXPECT_EQ(story, " +a =a +b -a +c -b -c +d =d");
}

}  // namespace
