#pragma once

#include <set>
#include <string>

#include "engine/core/Immortal.h"

/// Reward codes, which arrive in deep links. Asks the server what a code is worth, shows and gives it, and remembers
/// in the file "redeem" which codes this device has had.
class RedeemStore {
public:
    static RedeemStore* shared();

    /// Does nothing while the same code is still waiting for the server or for the player.
    void redeemToken(const std::string& token);

    bool isTokenConsumed(const std::string& token);
    /// Writes the file first, and then tells the server.
    void consumeToken(const std::string& token);

private:
    friend class engine::Immortal<RedeemStore>;
    class Redemption;

    RedeemStore();

    void loadConsumedTokens();
    void saveConsumedToken() const;

    std::set<std::string> _consumed;
    std::set<std::string> _redeeming;
};
