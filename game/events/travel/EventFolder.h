#pragma once

#include <string>

#include "game/player/skins/SkinKind.h"

/// Where the unpacked files of one travel event lie, and what they hold.
class EventFolder {
public:
    explicit EventFolder(int eventIndex) : _eventIndex(eventIndex) {}

    /// Holds every event's folder and zip. No folder's path ends in a slash.
    static std::string getRoot();
    std::string getPath() const;
    std::string getZipPath() const { return getPath() + ".zip"; }
    std::string getConfigPath() const { return getPath() + "/config.json"; }
    std::string getPicturePath() const { return getPath() + "/pic.webp"; }
    std::string getSkinPath() const { return getPath() + "/skin"; }

    /// Replaces the folder with the zip's contents, whole or not at all. The zip stays.
    bool unpack() const;
    bool hasPostcard() const;

    /// Told by the id in the skin's record; a background when there is none.
    kSkinType getSkinKind() const;
    /// Whether every file that a skin of its kind needs is there.
    bool hasSkin() const;

private:
    int _eventIndex;
};
