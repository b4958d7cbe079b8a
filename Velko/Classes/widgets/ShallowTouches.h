#pragma once

#include <functional>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace orrin {

/// An invisible shield. While in the scene it keeps every touch, wherever it lands, and the back key from the nodes
/// drawn behind it.
class ShallowTouches : public engine::Node {
public:
    /// Above all the content of the node that it shields.
    static constexpr int kZOrder = 1000;

    /// Runs when a touch that the shield took ends.
    std::function<void()> touchCallback;
    bool swallowBackKey = true;

    void onEnter() override;
    void onExit() override;

    virtual bool onTouchBegan(const engine::Touch&) { return true; }
    virtual void onTouchEnded(const engine::Touch& touch);
    virtual bool onKeyReleased() { return swallowBackKey; }
};

}  // namespace orrin
