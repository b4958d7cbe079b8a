/*
 * Steps the game frame by frame and moves it from scene to scene. `replaceScene` only records a
 * request in `_next`; the following `tick` carries it out before actions and timers run, and
 * drains the release pool last. A playing transition is itself the running scene, so a change
 * first puts its incoming scene in its place.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionRunner.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/render/Frame.h"
#include "engine/scene/PictureGate.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TransitionScene.h"

namespace engine {

Director& Director::get() {
    static Immortal<Director> instance;
    return *instance;
}

// The overlay has no parent to bring it on, so it is entered here; otherwise nodes added to it
// would not start running.
Director::Director() : _overlay(makeRef<Node>()) {
    _overlay->onEnter();
    _overlay->onEnterTransitionDidFinish();
}

TransitionScene* Director::getTransition() const {
    return dynamic_cast<TransitionScene*>(_running.get());
}

void Director::replaceScene(Scene* scene) {
    if (!scene || scene == _running || scene == _next) return;
    // Built and not yet shown: while the last scene leaves, or its transition plays, the next one's pictures are
    // decoded.
    const auto* transition = dynamic_cast<const TransitionScene*>(scene);
    decodeAhead(transition && transition->getInScene() ? *transition->getInScene() : *scene, Reach::kAnyMoment);
    if (const RefPtr<Scene> passedOver = std::exchange(_next, scene); passedOver && !passedOver->isRunning()) {
        passedOver->cleanup();
    }
}

void Director::tick(float seconds) {
    if (!_animating) return;
    ++_frames;
    if (_next) log::containing("scene change", [this] { changeScene(); });
    // The gate comes before actions and timers, so a tree that it lets go is stepped in this same
    // frame.
    PictureGate::get().tick(seconds);
    ActionRunner::get().tick(seconds);
    Scheduler::get().tick(seconds);
    runMainThreadTasks();
    if (_running) log::containing("scene step", [&] { _running->stepSystems(seconds); });
    drainAutoreleasePool();
}

void Director::draw(Renderer& renderer) {
    if (_running) _running->visit(renderer, {});
    _overlay->visit(renderer, {});
}

void Director::end() {
    endTransition();
    leaveRunningScene();
    _next.reset();
    _overlay->removeAllChildren();
    drainAutoreleasePool();
}

void Director::changeScene() {
    // Emptied before any handler runs, so a `replaceScene` call made in `onExit` or `onEnter` is
    // kept for the next tick.
    const RefPtr<Scene> next = std::move(_next);
    endTransition();

    if (auto* transition = dynamic_cast<TransitionScene*>(next.get())) {
        if (!_running) {
            _running = Scene::create();
            _running->onEnter();
        }
        transition->_outScene = std::exchange(_running, next);
        transition->onEnter();
        return;
    }
    // They are equal when the request names the incoming scene of the transition just ended: it is
    // running already and only has to hear that the transition is over.
    if (next != _running) {
        leaveRunningScene();
        _running = next;
        next->onEnter();
    }
    next->onEnterTransitionDidFinish();
}

/// Whether it has finished or is being cut short, a transition leaves its incoming scene running.
void Director::endTransition() {
    const RefPtr<TransitionScene> transition = getTransition();
    if (!transition) return;
    leaveRunningScene();
    _running = transition->getInScene();
}

void Director::leaveRunningScene() {
    if (!_running) return;
    // `_running` still names the scene during both calls, and its release is left to the pool, so
    // handlers can go on using it.
    _running->onExit();
    _running->cleanup();
    autorelease(std::exchange(_running, nullptr));
}

}  // namespace engine
