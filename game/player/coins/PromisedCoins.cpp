/*
 * The flag `_owed` decides who pays: the constructor sets it, a move hands it over, a started
 * flight clears it, and the destructor credits the coins if it is still set.
 */
#include "game/player/coins/PromisedCoins.h"

#include <utility>

#include "game/player/coins/CoinAmounts.h"
#include "game/player/coins/CoinAnimation.h"

PromisedCoins::PromisedCoins(int amount, std::string way, const std::optional<CoinReceipt>& receipt)
    : _amount(amount),
      _way(std::move(way)),
      _owed(coins::isGain(_amount, _way) && UserData::shared()->oweCoins(_amount, _way, receipt)) {}

PromisedCoins::PromisedCoins(PromisedCoins&& other) noexcept
    : _amount(other._amount), _way(std::move(other._way)), _owed(std::exchange(other._owed, false)) {}

PromisedCoins::~PromisedCoins() {
    if (_owed) CoinAnimation::creditOwed(_amount, _way);
}

void PromisedCoins::pay(engine::Vec2 from) {
    // If no flight starts, the promise keeps the coins.
    if (_owed && CoinAnimation::showOwed(_amount, from, _way)) _owed = false;
}
