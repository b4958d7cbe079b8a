/*
 * Drives the director by hand, one fixed step at a time, so that tests do not depend on real time.
 * Every helper that lets time pass goes through `runFrames`; the drawing ones add an offscreen
 * draw after each frame, and a tap is two touches with a frame after each.
 */
#include "tests/support/Frames.h"

#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Frame.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace test {

Scene* showScene(Scene* scene) {
    Director& director = Director::get();
    // A view or virtual clock that is already there stays, so a second scene goes on from the time
    // the first one reached.
    if (!director.getView()) director.setView(View({750, 1334}));
    if (!clock::isVirtual()) clock::useVirtual(1'800'000'000);
    if (!scene) scene = Scene::create();
    director.replaceScene(scene);
    runFrames();
    return scene;
}

void runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        clock::advance(kFrameSeconds);
        Director::get().tick(kFrameSeconds);
        settle(20);
    }
}

void runSeconds(float seconds) {
    // Rounds, as a quotient just below a whole number would otherwise lose a frame: 0.2 seconds
    // are 12 frames. Less than half a frame runs none.
    runFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

OnScreen::OnScreen() {
    setDecodingAhead(true);
}

OnScreen::~OnScreen() {
    // Switches it off whatever it was before, so one that ends within the life of another ends it
    // for both.
    setDecodingAhead(false);
}

bool drawFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        runFrames();
        if (!drawFrameOffscreen(kFrameUploadMs)) return false;
    }
    return true;
}

bool drawFramesStepByStep(int count) {
    for (int frame = 0; frame < count; ++frame) {
        runFrames();
        // No time at all for uploads leaves the one step that a frame always makes.
        if (!drawFrameOffscreen(0)) return false;
    }
    return true;
}

void tapAt(Vec2 point) {
    EventDispatcher::get().dispatchTouches(TouchPhase::kBegan, {{0, point}});
    runFrames();
    EventDispatcher::get().dispatchTouches(TouchPhase::kEnded, {{0, point}});
    runFrames();
}

void tap(const Node* node) {
    // The point is taken once, before the press: the release lands there even if the node moves
    // meanwhile.
    tapAt(node->getWorldBoundingBox().center());
}

}  // namespace test
