#include "Velko/Classes/actions/BezierToWithRotation.h"

#include "engine/scene/Node.h"

using namespace engine;

namespace orrin {

BezierToWithRotation* BezierToWithRotation::create(float seconds, const BezierConfig& curve) {
    const auto action = makeRef<BezierToWithRotation>();
    return action->initWithDuration(seconds, curve) ? autorelease(action) : nullptr;
}

bool BezierToWithRotation::initWithDuration(float seconds, const BezierConfig& curve) {
    _curve = curve;
    return ActionInterval::initWithDuration(seconds);
}

void BezierToWithRotation::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void BezierToWithRotation::update(float progress) {
    // De Casteljau's construction: the last chord carries the point and is its tangent.
    const Vec2 middle = mix(_curve.controlPoint1, _curve.controlPoint2, progress);
    const Vec2 behind = mix(mix(_start, _curve.controlPoint1, progress), middle, progress);
    const Vec2 ahead = mix(middle, mix(_curve.controlPoint2, _curve.endPosition, progress), progress);

    // Where the curve stands still it has no slope, and the node keeps its tilt.
    if (const Vec2 tangent = ahead - behind; tangent != Vec2()) {
        _target->setRotation(-toDegrees((tangent.x < 0 ? -tangent : tangent).angle()));
    }
    _target->setPosition(mix(behind, ahead, progress));
}

}  // namespace orrin
