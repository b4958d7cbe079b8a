#pragma once

#include <array>
#include <optional>

/// The parts of a level that a skin can change. The numbers are stored, and order the catalogue.
enum class kSkinType { kBall, kCar, kEmoji, kBg, kPin, kWall };

inline constexpr std::array kAllSkinKinds{kSkinType::kBall, kSkinType::kCar, kSkinType::kEmoji,
                                          kSkinType::kBg,   kSkinType::kPin, kSkinType::kWall};

/// Id of the golden skin worn in bonus levels. Every kind but emoji has one, last in its list and never in the shop.
inline constexpr int kBonusSkinId = 9999;

/// The kind with that stored number; nothing for a number outside 0 to 5.
std::optional<kSkinType> toSkinKind(int number);

/// "ball", "car", "emoji", "bg", "pin" or "wall", as used in art paths and analytics names.
const char* skinKindName(kSkinType kind);

/// The skin that a new player wears.
int defaultSkinId(kSkinType kind);

/// Id of the skin of that kind on the postcard of a travel event.
int eventSkinId(kSkinType kind, int eventIndex);

/// The travel event that a skin came from; -1 for a built-in skin.
int eventIndexOfSkin(kSkinType kind, int skinId);

/// Tells analytics which skin is worn. Only balls and pins are tracked.
void trackActiveSkin(kSkinType kind, int skinId);
