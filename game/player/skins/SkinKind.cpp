#include "game/player/skins/SkinKind.h"

#include "Velko/Classes/analytics/Stats.h"

namespace {

struct KindTraits {
    const char* name;
    int defaultId;
    /// A postcard skin's id is this plus the event's index. Built-in ids stay below all of them.
    int eventIdBase;
    /// The analytics user property that holds the id worn, if any.
    const char* userProperty;
};

constexpr std::array<KindTraits, kAllSkinKinds.size()> kTraits{{
    {"ball", 0, 20000, "lt_ball_skin"},
    {"car", 0, 30000, nullptr},
    {"emoji", 0, 40000, nullptr},
    {"bg", 12, 10000, nullptr},
    {"pin", 1, 50000, "lt_pin_skin"},
    {"wall", 0, 60000, nullptr},
}};

constexpr int kFirstEventSkinId = 10001;

const KindTraits& traitsOf(kSkinType kind) {
    return kTraits.at(static_cast<size_t>(kind));
}

}  // namespace

std::optional<kSkinType> toSkinKind(int number) {
    if (number < 0 || number >= std::ssize(kAllSkinKinds)) return std::nullopt;
    return kAllSkinKinds[number];
}

const char* skinKindName(kSkinType kind) {
    return traitsOf(kind).name;
}

int defaultSkinId(kSkinType kind) {
    return traitsOf(kind).defaultId;
}

int eventSkinId(kSkinType kind, int eventIndex) {
    return traitsOf(kind).eventIdBase + eventIndex;
}

int eventIndexOfSkin(kSkinType kind, int skinId) {
    return skinId < kFirstEventSkinId ? -1 : skinId - traitsOf(kind).eventIdBase;
}

void trackActiveSkin(kSkinType kind, int skinId) {
    if (const char* property = traitsOf(kind).userProperty) Stats::setUserProperty(property, skinId);
}
