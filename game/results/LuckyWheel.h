#pragma once

#include <array>

#include "game/player/skins/SkinKind.h"

struct LuckyPrize {
    enum class Kind { kBall, kCar, kBackground, kFewCoins, kManyCoins, kMostCoins };

    bool isSkin() const { return kind <= Kind::kBackground; }
    /// Only for a skin.
    kSkinType getSkinKind() const;
    /// Only for coins: from 0 for the smallest sums to 2.
    int getTier() const { return static_cast<int>(kind) - static_cast<int>(Kind::kFewCoins); }
    bool operator==(const LuckyPrize&) const = default;

    Kind kind = Kind::kFewCoins;
    int value = 0;  ///< The skin's id, or the number of coins.
};

/// The prizes of the lucky draw and their odds. The slots run round a square: skins on the corners 0 and 6, large sums
/// on the corners 3 and 9, and a pair of small sums along each side.
class LuckyWheel {
public:
    static constexpr int kSlotCount = 12;
    enum class Spin { kFree, kVideo };

    /// The slot that a roll from 0 to 100 stands for.
    static int slotAt(Spin spin, float roll);
    static int drawSlot(Spin spin);

    /// Deals prizes afresh. The skins are among those that the player has yet to buy.
    LuckyWheel();

    const LuckyPrize& operator[](int slot) const { return _prizes[slot]; }
    /// Answers the slot's prize, and deals the slot a different one.
    LuckyPrize take(int slot);

private:
    /// Something other than what the slot holds now.
    LuckyPrize dealSkin(int slot) const;
    LuckyPrize dealCoins(int slot, LuckyPrize::Kind kind) const;

    std::array<LuckyPrize, kSlotCount> _prizes;
};
