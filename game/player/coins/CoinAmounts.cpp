/*
 * Range checks for coin amounts, each of which logs a refusal under the caller's key.
 */
#include "game/player/coins/CoinAmounts.h"

#include "engine/core/Log.h"

namespace coins {

bool isReward(int amount, std::string_view key) {
    // Only the upper bound is checked here; the lower one is left to isGain, so a refusal logs one
    // line. 1,000,000 passes, 1,000,001 stops here, and 0 is refused by isGain.
    if (amount > kMostAtOnce) {
        // A string_view need not end in a null, so the length is passed along.
        engine::log::warn("Coins: a reward of %d from \"%.*s\" is above %d coins at once, and is not offered", amount,
                          static_cast<int>(key.size()), key.data(), kMostAtOnce);
        return false;
    }
    return isGain(amount, key);
}

bool isGain(int amount, std::string_view key) {
    if (amount >= 1) return true;
    engine::log::warn("Coins: a reward of %d from \"%.*s\" is below one coin, and is not offered", amount,
                      static_cast<int>(key.size()), key.data());
    return false;
}

bool isPrice(int price, std::string_view key) {
    if (price >= 0) return true;
    engine::log::warn("Coins: a price of %d from \"%.*s\" is below zero, and is refused", price,
                      static_cast<int>(key.size()), key.data());
    return false;
}

}  // namespace coins
