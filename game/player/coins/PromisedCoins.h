#pragma once

#include <string>

#include "engine/core/Geometry.h"

/// Coins that are the player's already, and wait only for their moment in an animation. Should that never come,
/// because the scene is rebuilt or the game is closed, they are credited as the promise is destroyed.
class PromisedCoins {
public:
    /// `way` names the reward's source for analytics.
    PromisedCoins(int amount, std::string way) : _amount(amount), _way(std::move(way)) {}
    PromisedCoins(const PromisedCoins&) = delete;
    PromisedCoins& operator=(const PromisedCoins&) = delete;
    ~PromisedCoins();

    /// Flies them to the counter, from that offset to the middle of the screen. Only the first call counts.
    void pay(engine::Vec2 from);

private:
    int _amount;
    std::string _way;
    bool _paid = false;
};
