#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/SpriteFrame.h"

namespace engine {

/// The frames of the loaded sprite sheets, by name. Sprites keep their frames when a sheet is removed.
class SpriteFrameCache {
public:
    static SpriteFrameCache& get();

    /// Adds a sheet's frames, in place of any of the same names, and puts its picture into the TextureCache. Adding a
    /// loaded sheet again is cheap. False, with a logged error, when the sheet or its picture cannot be read.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    void removeSpriteFramesFromFile(const std::string& plist);
    /// Whether anything but the caches holds the loaded sheet's picture or one of its frames: a sprite, an animation.
    bool isSheetInUse(const std::string& plist) const;

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    /// Null when no loaded sheet has it.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    /// The frame of that name, else the whole picture file of that name, else null.
    RefPtr<SpriteFrame> getFrameOrFile(const std::string& name) const;

private:
    struct Entry {
        RefPtr<SpriteFrame> frame;
        /// Full path of the sheet that it came from.
        std::string sheet;
    };
    struct Sheet {
        std::string picture;
        RefPtr<Texture> texture;
    };

    std::unordered_map<std::string, Entry> _frames;
    std::unordered_map<std::string, Sheet> _sheets;
};

}  // namespace engine
