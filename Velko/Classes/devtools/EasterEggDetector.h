#pragma once

#include "Velko/Classes/devtools/GestureDetector.h"

namespace orrin {

/// Opens the easter egg when a node has been touched `threshold` times in a row, however slowly.
class EasterEggDetector final : public GestureDetector {
public:
    static inline int threshold = 10;

    /// The place to touch is where the node is now.
    void startDetector(engine::Node* node);

private:
    bool detectTarget(const engine::Touch& touch) const { return _hitBox.contains(touch.location); }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    engine::Rect _hitBox;
    int _count = 0;
};

}  // namespace orrin
