#pragma once

#include <string>

#include "game/player/skins/SkinKind.h"

/// Where the unpacked files of one travel event lie, and what they hold.
class EventFolder {
public:
    explicit EventFolder(int eventIndex) : _eventIndex(eventIndex) {}

    /// Neither path ends in a slash.
    std::string getPath() const;
    std::string getSkinPath() const { return getPath() + "/skin"; }

    /// Told by the id in the skin's record; a background when there is none.
    kSkinType getSkinKind() const;
    /// Whether every file that a skin of its kind needs is there.
    bool hasSkin() const;

private:
    int _eventIndex;
};
