#pragma once

#include <string_view>

/// Amounts of coins that the game reads from outside itself (a server's answer, the remote configuration, an event's
/// bundle, a data file) pass these checks before they are offered or asked for, so that no such number can take coins
/// away or be reported as a gain. Each check that fails writes one log line, which names `key`: where the number came
/// from, such as "Done_reward_coin".
namespace coins {

/// Whether `amount` can be paid as a reward: one coin or more.
bool isReward(int amount, std::string_view key);

/// Whether `price` can be asked: nothing (free) or more.
bool isPrice(int price, std::string_view key);

}  // namespace coins
