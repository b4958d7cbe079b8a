#pragma once

#include "engine/input/EventListener.h"
#include "engine/scene/Node.h"

/// The grey strip behind the banner. It keeps a touch that just misses the banner from reaching the level.
class ShallowBannerTouches : public engine::Node {
public:
    bool init();

    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(const engine::Touch& touch) const;
    void onTouchEnded(const engine::Touch& /*touch*/) const {}
};
