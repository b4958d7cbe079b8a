#pragma once

#include <vector>

#include "game/level/scene/LevelRole.h"
#include "game/player/skins/SkinKind.h"

class Skin;

/// Chooses what the level wears, follows the skin shop, and keeps only the textures of the skins in use.
class LevelSkins : public LevelRole {
public:
    using LevelRole::LevelRole;

    /// The player's choice, except on a bonus level, which is golden all but the emoji.
    Skin* getActiveSkin(kSkinType kind) const;

    /// Notes the skins that the level is built with, and loads the balls' sheet.
    void choose();
    /// Redresses the level after the shop. `oldIds` were worn when it opened, in kind order.
    void skinChanged(const std::vector<int>& oldIds);
    /// For when the scene leaves: gives back what the next one is not going to wear.
    void releaseTextures() const;

    static void ensureBallPlistFileAdded(int id);
    static void ensureEmojiPlistFileAdded(int id);

private:
    void wear(kSkinType kind);
    void removeTextures(kSkinType kind, int id) const;

    std::vector<int> _builtWith;  ///< Skin ids, in kind order.
};
