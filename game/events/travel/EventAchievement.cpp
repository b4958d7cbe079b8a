/*
 * Converts a postcard to and from two JSON forms, the stored record with short keys and the
 * account entry with longer ones. Fields that cannot be read fall back to defaults, and both
 * readers pass the skin number through readSkinType.
 */
#include "game/events/travel/EventAchievement.h"

#include <algorithm>

#include "engine/io/Json.h"
#include "engine/io/WholeNumbers.h"
#include "game/player/skins/SkinKind.h"

using namespace engine;

namespace {

constexpr int kMostPieces = 9;

// A number that toSkinKind does not know ends up as -1, just like a missing one.
int readSkinType(const Json& record, const char* key) {
    const int number = opt(record, key, -1);
    return toSkinKind(number) ? number : -1;
}

}  // namespace

void from_json(const Json& record, EventAchievement& postcard) {
    readField(record, "i", postcard.eventIndex);
    readField(record, "t", postcard.themeId);
    readField(record, "pi", postcard.puzzleId);
    readField(record, "d", postcard.date);
    readField(record, "n", postcard.name);
    // Keeps the count within the grid: 12 becomes 9 and -3 becomes 0, while a missing count keeps
    // the postcard's own.
    postcard.pieces = std::clamp(opt(record, "p", postcard.pieces), 0, kMostPieces);
    postcard.skinType = readSkinType(record, "tt");
}

void to_json(Json& record, const EventAchievement& postcard) {
    record = {{"i", postcard.eventIndex}, {"t", postcard.themeId}, {"pi", postcard.puzzleId}, {"p", postcard.pieces},
              {"d", postcard.date},       {"n", postcard.name},    {"tt", postcard.skinType}};
}

// Name and piece count are left out, so a postcard that comes back through fromCloudEntry has an
// empty name and the default 9 of 9 pieces.
Json toCloudEntry(const EventAchievement& postcard) {
    return {{"id", postcard.eventIndex},
            {"themeId", postcard.themeId},
            {"pId", postcard.puzzleId},
            {"date", postcard.date},
            {"type", postcard.skinType}};
}

EventAchievement fromCloudEntry(const Json& entry) {
    // An id that is not a whole number would be cut to another event's; it leaves the postcard without an event.
    static constexpr WholeRule kId{.source = "The account's postcard"};
    EventAchievement postcard;
    postcard.eventIndex = readWhole(entry, "id", postcard.eventIndex, kId).value_or(0);
    postcard.themeId = readWhole(entry, "themeId", postcard.themeId, kId).value_or(postcard.themeId);
    postcard.puzzleId = readWhole(entry, "pId", postcard.puzzleId, kId).value_or(postcard.puzzleId);
    readField(entry, "date", postcard.date);
    postcard.skinType = readSkinType(entry, "type");
    return postcard;
}
