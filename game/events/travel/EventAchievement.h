#pragma once

#include <string>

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
