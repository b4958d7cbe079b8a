/*
 * Deals the prizes for the twelve slots and draws the slot that wins. The draw looks only at the
 * odds and not at the prizes, so dealing and drawing are independent. The caller draws a slot and
 * then takes its prize, which refills the slot at once. Corners meant for skins fall back to coins
 * when no skin is left to offer.
 */
#include "game/results/LuckyWheel.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Velko/Classes/util/Shuffle.h"
#include "engine/core/Random.h"
#include "game/player/skins/SkinManager.h"

using namespace engine;
using Kind = LuckyPrize::Kind;

namespace {

/// Cumulative, in percent. A video triples the chance of a skin, and all but rules out the small sums.
using Odds = std::array<float, LuckyWheel::kSlotCount>;
// Each chance is the difference to the entry before: slot 3 has 35 - 20 = 15 percent here and 25
// in the row below.
constexpr Odds kFreeOdds{5, 12.5f, 20, 35, 42.5f, 50, 55, 62.5f, 70, 85, 92.5f, 100};
constexpr Odds kVideoOdds{15, 17.5f, 20, 45, 47.5f, 50, 65, 67.5f, 70, 95, 97.5f, 100};

constexpr std::pair<Kind, int> kSkinWeights[] = {{Kind::kBall, 60}, {Kind::kCar, 25}, {Kind::kBackground, 15}};

constexpr int kManyCoinsSlot = 3;
constexpr int kMostCoinsSlot = 9;

bool isSkinSlot(int slot) {
    return slot % 6 == 0;
}

/// The slot whose prize this one must not repeat: its neighbour along a side, or the opposite corner.
int partnerOf(int slot) {
    // Opposite corners are six slots apart: 0 pairs with 6, and 6 with 12 % 12 = 0. Along a side,
    // 1 pairs with 2 and 4 with 5.
    if (slot % 3 == 0) return (slot + 6) % LuckyWheel::kSlotCount;
    return slot % 3 == 1 ? slot + 1 : slot - 1;
}

std::vector<int> amountsOf(Kind kind) {
    if (kind == Kind::kFewCoins) return {20, 25, 30, 40, 50};
    if (kind == Kind::kManyCoins) return {100, 150, 200};
    return {250, 300, 500};
}

int anyOf(std::vector<int> values) {
    orrin::shuffle(values.begin(), values.end());
    return values.front();
}

void leaveOut(std::vector<int>& values, Kind kind, const LuckyPrize& prize) {
    if (prize.kind == kind) std::erase(values, prize.value);
}

}  // namespace

kSkinType LuckyPrize::getSkinKind() const {
    return kind == Kind::kBall ? kSkinType::kBall : kind == Kind::kCar ? kSkinType::kCar : kSkinType::kBg;
}

int LuckyWheel::slotAt(Spin spin, float roll) {
    const Odds& odds = spin == Spin::kFree ? kFreeOdds : kVideoOdds;
    // Finds the first bound not below the roll: 36 gives slot 4 when free (42.5) but slot 3 with a
    // video (45). The remainder keeps a roll above 100 within the array.
    return static_cast<int>(std::ranges::lower_bound(odds, roll) - odds.begin()) % kSlotCount;
}

int LuckyWheel::drawSlot(Spin spin) {
    return slotAt(spin, random::real(0, 100));
}

LuckyWheel::LuckyWheel() {
    // The kinds must be set before dealing, because take keeps a coin slot's kind. The rest start
    // as small sums of 0, which match no amount.
    _prizes[kManyCoinsSlot].kind = Kind::kManyCoins;
    _prizes[kMostCoinsSlot].kind = Kind::kMostCoins;
    for (int slot = 0; slot < kSlotCount; ++slot) take(slot);
}

LuckyPrize LuckyWheel::take(int slot) {
    // The new prize is dealt while the old one is still in the slot, which is how the old one gets
    // left out.
    return std::exchange(_prizes[slot], isSkinSlot(slot) ? dealSkin(slot) : dealCoins(slot, _prizes[slot].kind));
}

LuckyPrize LuckyWheel::dealCoins(int slot, Kind kind) const {
    std::vector<int> amounts = amountsOf(kind);
    leaveOut(amounts, kind, _prizes[slot]);
    // Five amounts less at most two leave at least three to choose from.
    if (kind == Kind::kFewCoins) leaveOut(amounts, kind, _prizes[partnerOf(slot)]);
    return {kind, anyOf(std::move(amounts))};
}

LuckyPrize LuckyWheel::dealSkin(int slot) const {
    struct Candidate {
        Kind kind;
        int weightSoFar;
        std::vector<int> ids;
    };
    const LuckyPrize& partner = _prizes[partnerOf(slot)];
    const bool partnerIsRare = partner.isSkin() && partner.kind != Kind::kBall;

    std::vector<Candidate> candidates;
    int totalWeight = 0;
    for (const auto& [kind, weight] : kSkinWeights) {
        // If the partner holds a car or a background, this corner offers balls only, so the wheel
        // never shows two of the rarer skins.
        if (partnerIsRare && kind != Kind::kBall) continue;
        std::vector<int> ids = SkinManager::getLockedSkinIds(LuckyPrize{kind}.getSkinKind());
        leaveOut(ids, kind, partner);
        leaveOut(ids, kind, _prizes[slot]);
        // The weights add up over the kinds that still have skins: without cars, balls end at 60
        // and backgrounds at 75.
        if (!ids.empty()) candidates.push_back({kind, totalWeight += weight, std::move(ids)});
    }
    if (candidates.empty()) return dealCoins(slot, random::unit() > 0.5f ? Kind::kMostCoins : Kind::kManyCoins);

    // Picks the first candidate whose running weight reaches the roll: with 60, 85 and 100, a roll
    // of 70 means a car.
    const Candidate& chosen =
        *std::ranges::lower_bound(candidates, random::integer(0, totalWeight), {}, &Candidate::weightSoFar);
    return {chosen.kind, anyOf(chosen.ids)};
}
