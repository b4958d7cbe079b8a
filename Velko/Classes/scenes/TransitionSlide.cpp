/*
 * Moves both scenes by the same distance in the same time and finishes once the incoming one has
 * arrived.
 */
#include "Velko/Classes/scenes/TransitionSlide.h"

#include "Velko/Classes/util/Screen.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace orrin {

void TransitionSlide::onEnter() {
    TransitionScene::onEnter();
    const Vec2 travel(_direction * getVisibleSize().width, 0);
    // With -1 and a width of 1080 it starts at 1080 and ends at 0.
    getInScene()->setPosition(-travel);
    getInScene()->runAction(sequence(moveBy(getDuration(), travel), call(guarded(this, [this] { finish(); }))));
    getOutScene()->runAction(moveBy(getDuration(), travel));
}

}  // namespace orrin
