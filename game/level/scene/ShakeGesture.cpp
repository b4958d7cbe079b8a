/*
 * Watches the accelerometer for the peak of a shake and answers by tossing the coloured balls that
 * the collector does not hold yet, with vibration, sound and a shaking screen.
 */
#include "game/level/scene/ShakeGesture.h"

#include "Velko/Classes/util/Animations.h"
#include "Velko/Classes/util/Vibration.h"
#include "engine/core/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/physics/PhysicsBody.h"
#include "game/app/Sounds.h"
#include "game/level/objects/Ball.h"
#include "game/level/scene/Cooldown.h"
#include "game/level/scene/Level.h"

using namespace engine;

namespace {

/// In g, summed over the three axes.
constexpr float kShakeThreshold = 3;
constexpr Cooldown kShakeRest{"shakeRest", 0.5f};
constexpr int kFastestToss = 300;

}  // namespace

void ShakeGesture::setAccelerometerEnabled(bool enabled) {
    if (_listener) _listener->remove();
    // A reading from before the switch must not count as a peak against the first new sample.
    _lastSum = 0;
    _listener = enabled ? listen<AccelerationListener>(&_level.scene) : nullptr;
    if (_listener) _listener->onAcceleration = [this](const Acceleration& sample) { onAcceleration(sample); };
}

void ShakeGesture::onAcceleration(const Acceleration& sample) {
    const float sum = std::abs(sample.x) + std::abs(sample.y) + std::abs(sample.z);
    const float last = std::exchange(_lastSum, sum);
    // Fires just past a peak: sums of 2.5, 3.6, 3.1 trigger on the 3.1. A further fall from 3.1
    // triggers again, which the cooldown absorbs.
    if (last > kShakeThreshold && last > sum) onSensorChanged();
}

void ShakeGesture::onSensorChanged() {
    const BallCollector& collector = _level.collector;
    if (!_level.isPlaying() || _level.isTutorial() || _level.paused) return;
    // The cooldown is tried last, so a shake refused for another reason does not start it.
    if (collector.getCollected() >= collector.getTotal() || !kShakeRest.tryStart(_level.scene)) return;

    ++GameScene::_shakeCount;
    for (Ball* ball : _level.field->getBalls()) {
        if (!ball->isColorful() || collector.holds(ball)) continue;
        const int speed = random::integer(0, kFastestToss);
        // Replaces the ball's velocity instead of adding to it. The angles span the upper half
        // circle and 20 degrees below it on either side.
        ball->getBody()->setVelocity(Vec2::fromAngle(toRadians(random::real(-20, 200))) * speed);
    }
    shortVibrate();
    orrin::shakeScreen(0, 3, {8, 0});
    Sounds::playEffect(Sounds::EffectType::kShake);
    _level.hint.checkToShowTipsForLongLevel();
}
