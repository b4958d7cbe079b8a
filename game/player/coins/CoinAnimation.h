#pragma once

#include <string>

#include "engine/scene/Node.h"

/// A swarm of coins that flies to the coin counter: the one road by which rewards reach the balance.
class CoinAnimation : public engine::Node {
public:
    /// When the coins land and the balance changes.
    static constexpr float kCreditSeconds = 0.85f;

    /// Pays `amount` exactly once: when the coins land, or at once when the scene has no counter to fly to.
    /// `from` is measured from the centre of the screen. `way` names the reward's source for analytics.
    static void show(int amount, engine::Vec2 from, const std::string& way, bool inRow = false);
    /// Pays with nothing to see.
    static void creditAtOnce(int amount, const std::string& way);

    /// False when the running scene has no counter.
    bool init(int amount, engine::Vec2 from, bool inRow);
};
