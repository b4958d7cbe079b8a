#include "game/player/coins/PromisedCoins.h"

#include <utility>

#include "game/player/coins/CoinAnimation.h"

PromisedCoins::~PromisedCoins() {
    if (!_paid) CoinAnimation::creditAtOnce(_amount, _way);
}

void PromisedCoins::pay(engine::Vec2 from) {
    if (!std::exchange(_paid, true)) CoinAnimation::show(_amount, from, _way);
}
