#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

/// What pull pins and press pins share: they compete for touches with their siblings, and they shield from blasts.
class PinBase : public engine::Node {
public:
    /// From a world point to the part that can be touched; `Rod::kOutOfReach` when the point is not beside it.
    virtual float getDistanceFromPoint(engine::Vec2 point) const = 0;

    virtual bool onTouchBegan(const engine::Touch& touch) = 0;
    virtual void onTouchMoved(const engine::Touch&) {}
    virtual void onTouchEnded(const engine::Touch& touch) = 0;
    virtual void onTouchCancelled(const engine::Touch&) {}

    void onEnter() override;
    void onExit() override;

protected:
    /// Whether the point is within a finger's reach of this pin, and no nearer to another.
    bool isNearestTo(engine::Vec2 point) const;
    static bool isTap(const engine::Touch& touch);
};
