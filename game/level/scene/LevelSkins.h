#pragma once

#include <array>
#include <vector>

#include "game/level/scene/LevelRole.h"
#include "game/player/skins/Skin.h"

/// Chooses what the level wears, follows the skin shop, and keeps only the textures of the skins in use.
class LevelSkins : public LevelRole {
public:
    using LevelRole::LevelRole;

    /// What was last chosen. A cloud save that arrives in mid-level changes the player's skins, but not these.
    Skin* getActiveSkin(kSkinType kind) const;

    /// Takes the player's skins, or on a bonus level the golden ones, and loads the balls' sheet.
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
    void removeBallTexture(int id) const;
    static void removeCarTexture(int id);
    static void removeEmojiTexture(int id);
    static void removeBgTexture(int id);
    static void removePinTexture(int id);
    static void removeWallTexture(int id);

    std::array<engine::RefPtr<Skin>, kAllSkinKinds.size()> _worn;  ///< In kind order.
};
