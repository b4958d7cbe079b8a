#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/core/Immortal.h"

/// Reward codes, which arrive in deep links. Asks the server what a code is worth, shows and gives it, and remembers
/// in "game.db" which codes this device has had, in the same write as what the code gave. The server is told of each
/// use from there, again at each launch until it has answered.
class RedeemStore {
public:
    static RedeemStore* shared();

    /// Does nothing while the same code is still waiting for the server or for the player.
    void redeemToken(const std::string& token);

    bool isTokenConsumed(const std::string& token);
    /// Runs `grant` and marks the code used, as one write (UserData::redeemCode()), and then tells the server, once the
    /// file holds that write. False, with the code unused, when `grant` is.
    bool consumeToken(
        const std::string& token, const std::function<bool()>& grant = [] { return true; });
    /// Tells the server of each used code that it has not yet heard of; a code already on its way is not sent again.
    void tellServer();

private:
    friend class engine::Immortal<RedeemStore>;
    class Redemption;

    RedeemStore();

    /// Runs `grant` and records the code as used, in one write; false, with nothing written, when `grant` is.
    bool saveConsumedToken(const std::string& token, const std::function<bool()>& grant);
    /// Takes over the codes that earlier versions kept in the file "redeem", and then removes the file.
    void adoptConsumedTokens();

    std::set<std::string> _redeeming;
    /// Codes whose use is on its way to the server.
    std::set<std::string> _telling;
};
