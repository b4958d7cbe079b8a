/*
 * Carries two scenes through a change: init takes the incoming one, onEnter enters it, and finish
 * hands it to the Director. Meanwhile stepSystems and draw pass each frame on to both. onExit
 * exits and cleans up the outgoing scene alone.
 */
#include "engine/scene/TransitionScene.h"

#include "engine/scene/Director.h"

namespace engine {

bool TransitionScene::init(float duration, Scene* incoming) {
    if (!incoming) return false;
    _duration = duration;
    _inScene = incoming;
    sceneOrder();
    return true;
}

void TransitionScene::finish() {
    if (!isRunning()) return;
    // Undoes what an animation may have left on the scene, which would otherwise stay shifted,
    // scaled, turned or hidden.
    _inScene->setVisible(true);
    _inScene->setPosition({});
    _inScene->setScale(1);
    _inScene->setRotation(0);
    _outScene->setVisible(false);
    // A scene asked for in the meantime has the last word.
    if (!Director::get().getNextScene()) Director::get().replaceScene(_inScene);
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    _inScene->onEnter();
}

void TransitionScene::onExit() {
    Scene::onExit();
    _outScene->onExit();
    _outScene->cleanup();
}

void TransitionScene::stepSystems(float seconds) {
    _outScene->stepSystems(seconds);
    _inScene->stepSystems(seconds);
}

void TransitionScene::draw(Renderer& renderer, const Affine& toWorld) {
    (_inSceneOnTop ? _outScene : _inScene)->visit(renderer, toWorld);
    (_inSceneOnTop ? _inScene : _outScene)->visit(renderer, toWorld);
}

}  // namespace engine
