/*
 * Sizes a new scene from the Director's visible area, and steps its systems in the order of
 * adding.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    Node::setAnchorPoint(kAnchorMiddle);
    Node::setContentSize(Director::get().getVisibleSize());
}

void Scene::stepSystems(float seconds) {
    for (SceneSystem* system : _systems) system->step(seconds);
}

}  // namespace engine
