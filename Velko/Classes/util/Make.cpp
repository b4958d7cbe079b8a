/*
 * Picks the scene that new nodes go on, preferring a transition's incoming scene because the
 * outgoing one is about to leave.
 */
#include "Velko/Classes/util/Make.h"

#include "engine/scene/Director.h"
#include "engine/scene/TransitionScene.h"

namespace orrin {

engine::Scene* getTargetScene() {
    const auto& director = engine::Director::get();
    const auto* transition = director.getTransition();
    return transition ? transition->getInScene() : director.getRunningScene();
}

}  // namespace orrin
