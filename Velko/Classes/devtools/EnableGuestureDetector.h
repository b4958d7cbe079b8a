#pragma once

#include "Velko/Classes/devtools/GestureDetector.h"

namespace orrin {

/// Opens the cheat password dialog after eleven quick taps on a node.
class EnableGuestureDetector final : public GestureDetector {
public:
    void startMonitor(engine::Node* node) { watch(node); }

private:
    bool hitTest(const engine::Touch& touch) const { return getTouchBox().contains(touch.location); }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// Taps that came quickly after another touch, so the first of a series is not among them.
    int _count = 0;
    double _lastTouchSeconds = 0;  ///< On the steady clock.
};

}  // namespace orrin
