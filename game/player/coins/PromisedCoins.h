#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "game/player/UserData.h"

/// Coins that are the player's already, and wait only for their moment in an animation. They are owed in the player's
/// data from the promise on, so that a kill leaves them for the next launch to pay. Should the moment never come
/// because the scene is rebuilt or the game is closed, they are credited as the promise is destroyed.
class PromisedCoins {
public:
    /// `way` names the reward's source for analytics. With a receipt that has been used before, as when a kill came
    /// between this promise and the record of what earned it, or with an amount below 1 coin, nothing is owed and
    /// nothing will be paid.
    PromisedCoins(int amount, std::string way, const std::optional<CoinReceipt>& receipt = std::nullopt);
    /// The promise passes on whole.
    PromisedCoins(PromisedCoins&& other) noexcept;
    PromisedCoins& operator=(PromisedCoins&&) = delete;
    ~PromisedCoins();

    /// Flies them to the counter, from that offset to the middle of the screen. Only the first call counts.
    void pay(engine::Vec2 from);

private:
    int _amount;
    std::string _way;
    /// Owed by this promise, and neither paid nor handed to a flight.
    bool _owed;
};
