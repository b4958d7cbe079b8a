#pragma once

#include "engine/actions/Actions.h"

namespace orrin {

/// Moves along a cubic curve in the parent's space, tilting with its slope. The node never turns over: it stays
/// within a quarter turn of upright, also when it travels left.
class BezierToWithRotation : public engine::ActionInterval {
public:
    static BezierToWithRotation* create(float seconds, const engine::BezierConfig& curve);

    virtual bool initWithDuration(float seconds, const engine::BezierConfig& curve);

    BezierToWithRotation* clone() const override { return create(static_cast<float>(_duration), _curve); }
    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;

private:
    engine::BezierConfig _curve;
    engine::Vec2 _start;
};

}  // namespace orrin
