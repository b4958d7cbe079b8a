#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "game/player/UserData.h"

/// A swarm of coins that flies to the coin counter: the one road by which rewards reach the balance.
class CoinAnimation : public engine::Node {
public:
    /// When the coins land and the balance changes.
    static constexpr float kCreditSeconds = 0.85f;

    /// Pays `amount` exactly once: when the coins land, or at once when the scene has no counter to fly to. From the
    /// start until then the coins are owed in the player's data, so that a kill cannot take them.
    /// `from` is measured from the centre of the screen. `way` names the reward's source for analytics. False, with
    /// nothing owed, when there is no scene, or when the amount is no gain or would not fit in the balance: what the
    /// reward was for (a code, say) is then not used up.
    static bool show(int amount, engine::Vec2 from, const std::string& way, bool inRow = false);
    /// As `show`, for a payout whose own record of being paid is written after the coins are owed (an event's state,
    /// say): the receipt is written with them, so that a kill before that record cannot pay it again. False, with
    /// nothing owed, also when the receipt has been used.
    static bool show(int amount, engine::Vec2 from, const std::string& way, const CoinReceipt& receipt);
    /// Pays with nothing to see.
    static void creditAtOnce(int amount, const std::string& way);

    /// As `show`, for coins that are owed already (UserData::oweCoins). False, with nothing done, without a scene.
    static bool showOwed(int amount, engine::Vec2 from, const std::string& way, bool inRow = false);
    /// Pays owed coins with nothing to see.
    static void creditOwed(int amount, const std::string& way);
    /// Pays what a kill left owed. For the launch, when nothing is in flight.
    static void payOwedCoins();

    /// False when the running scene has no counter.
    bool init(int amount, engine::Vec2 from, const std::string& way, bool inRow);
};
