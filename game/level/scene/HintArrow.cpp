/*
 * Shows an arrow over the top layer of balls once 15 seconds have passed since the wait last
 * began. A move sets the flag and starts the wait, and show runs only from that timer. Since reset
 * clears the flag, a new stage gives no hint before its first move.
 */
#include "game/level/scene/HintArrow.h"

#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/actions/Actions.h"
#include "game/level/objects/Ball.h"
#include "game/level/objects/Effects.h"
#include "game/level/scene/Level.h"

using namespace engine;

namespace {

constexpr const char* kWaitTimer = "checkBallsOnTop";
constexpr float kWaitSeconds = 15;
/// The arrow points at the middle of the balls that lie within this much of the highest.
constexpr float kTopLayerDepth = 20;

}  // namespace

void HintArrow::reset() {
    _moved = false;
    fadeAway(_arrow);
    cancelWait();
}

void HintArrow::noteMove() {
    _moved = true;
    checkToShowTipsForLongLevel();
}

void HintArrow::checkToShowTipsForLongLevel() {
    if (!_level.isLong() || !_moved) return;
    fadeAway(_arrow);
    _level.scene.scheduleOnce([this] { show(); }, kWaitSeconds, kWaitTimer);
}

void HintArrow::cancelWait() {
    _level.scene.unschedule(kWaitTimer);
}

void HintArrow::show() {
    const Ball* top = _level.isPlaying() ? _level.field->getTheTopmostBall() : nullptr;
    if (!top) return;
    float left = top->getPositionX();
    float right = left;
    for (const Ball* ball : _level.field->getBalls()) {
        // With the highest ball at (100, 900), one at (300, 885) counts and one at (500, 870) does
        // not, so the arrow stands at x = 200.
        if (ball->getPositionY() < top->getPositionY() - kTopLayerDepth) continue;
        left = std::min(left, ball->getPositionX());
        right = std::max(right, ball->getPositionX());
    }

    _arrow = orrin::make<orrin::SpineAnimation>(&_level.scene, "spine/arrow.json");
    if (!_arrow) return;
    const Vec2 above((left + right) / 2, top->getPositionY() + top->getRadius());
    // Balls are placed in their parent's space, which moves with the camera, while the arrow is a
    // child of the scene.
    _arrow->setPosition(_level.scene.convertToNodeSpace(top->getParent()->convertToWorldSpace(above)));
    _arrow->setLocalZOrder(1);

    // The arrow stores these functions itself, so they hold a plain pointer: a counted one would
    // keep the arrow alive through its own callback.
    const auto bounce = [arrow = _arrow.get()] { arrow->setAnimation(0, "animation", false); };
    _arrow->setOnCompleteCallback(
        [arrow = _arrow.get(), bounce](const std::string&) { arrow->runAction(sequence(delay(1), call(bounce))); });
    bounce();
}
