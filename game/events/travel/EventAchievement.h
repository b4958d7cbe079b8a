#pragma once

#include <string>

#include "engine/io/JsonFwd.h"

/// One postcard of the travel event.
struct EventAchievement {
    int eventIndex = 0;
    /// Positive when the event carries a skin.
    int themeId = -1;
    /// The server's id of the event.
    int puzzleId = -1;
    int pieces = 9;
    int totalPieces = 9;
    /// The event's unpacked files are not on the device.
    bool assetMissing = false;
    /// The local date on which it was completed, "mm/dd/yyyy".
    std::string date;
    /// The place that it shows.
    std::string name;
    /// The number of its skin's kSkinType; -1 until that has been read from the event's files.
    int skinType = -1;
};

/// The stored form, without `totalPieces` and `assetMissing`. What cannot be read keeps its default.
void from_json(const engine::Json& record, EventAchievement& postcard);
void to_json(engine::Json& record, const EventAchievement& postcard);

/// The account's form, which has only finished postcards.
engine::Json toCloudEntry(const EventAchievement& postcard);
EventAchievement fromCloudEntry(const engine::Json& entry);
