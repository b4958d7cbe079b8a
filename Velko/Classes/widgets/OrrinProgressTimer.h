#pragma once

#include "engine/render/ProgressTimer.h"

namespace orrin {

/// A progress timer whose picture fades with it, and so with its parent.
class OrrinProgressTimer : public engine::ProgressTimer {
public:
    /// Null without a sprite.
    static OrrinProgressTimer* create(engine::Sprite* sprite) { return engine::create<OrrinProgressTimer>(sprite); }

    /// Makes it a bar that fills from the left.
    void setHorizontalBar();

protected:
    void onDisplayedColorChanged() override;
};

}  // namespace orrin
