#pragma once

#include <string_view>

/// Amounts of coins that the game reads from outside itself (a server's answer, the remote configuration, an event's
/// bundle, a data file) pass these checks before they are offered or asked for, so that no such number can take coins
/// away, be reported as a gain, or grow the balance past what it can hold. Each check that fails writes one log line,
/// which names `key`: where the number came from, such as "Done_reward_coin".
namespace coins {

/// The most that one reward from outside may pay: far above anything the game gives at once, and far enough below the
/// largest int that the game's own multipliers and sums of it stay whole.
constexpr int kMostAtOnce = 1'000'000;

/// Whether `amount` can be paid as a reward: one coin or more, and no more than kMostAtOnce.
bool isReward(int amount, std::string_view key);

/// Whether `amount`, which the game has worked out itself (a reward times a multiplier, say), is a gain: one coin or
/// more. The balance decides whether it fits.
bool isGain(int amount, std::string_view key);

/// Whether `price` can be asked: nothing (free) or more.
bool isPrice(int price, std::string_view key);

}  // namespace coins
