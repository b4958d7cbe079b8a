#pragma once

#include "engine/core/Geometry.h"

namespace voui {

/// The game's coin counter, as library code sees it.
class CoinHudProtocol {
public:
    /// The name that the counter's node must have.
    static constexpr const char* kNodeId = "coin_hud";

    /// The counter of the running scene, or null.
    static CoinHudProtocol* findCurrent();

    virtual ~CoinHudProtocol() = default;

    virtual engine::Vec2 getCoinIconWorldPosition() = 0;
    /// `coinCount` coins worth `amount` in all are on their way, and land in `seconds`.
    virtual void showCoinCollect(int /*amount*/, int /*coinCount*/, float /*seconds*/) {}
};

}  // namespace voui
