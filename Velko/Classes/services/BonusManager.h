#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/io/JsonFwd.h"

/// Redeems bonus tokens that hold several rewards, and leaves it to the caller to hand those out. Trundle's own reward
/// links do not come here; they go to `RedeemStore`.
class BonusManager {
public:
    /// `rewards` is as the server sent it, or an empty text when nothing is granted. Answer true once the player has
    /// the rewards; only then is the token used up.
    using Callback = std::function<bool(bool granted, const engine::Json& rewards)>;

    static BonusManager* shared();

    /// The game has one manager, `shared`; a second one sees what the next launch would, and must outlive its requests.
    BonusManager() { loadConsumedTokens(); }

    /// The callback does not come for an empty token, nor when the server cannot be asked or understood.
    void redeemToken(const std::string& token, Callback callback);
    bool isTokenConsumed(const std::string& token) const { return _consumedTokens.contains(token); }
    /// Counts on this device at once, whether or not the server hears of it.
    void consumeToken(const std::string& token);

    void loadConsumedTokens();
    void saveConsumedTokens() const;
    static std::string getDataFile();

private:
    void onReply(const std::string& token, const engine::Json& reply, const Callback& callback);

    std::set<std::string> _consumedTokens;
};
