#pragma once

#include "engine/render/Sprite.h"
#include "game/level/scene/LevelRole.h"

/// What surrounds the puzzle: the sky, the landscape behind it, the foliage in front, and the strip under the banner.
class LevelBackdrop : public LevelRole {
public:
    using LevelRole::LevelRole;

    // Each shows the picture of the background skin now in use.
    void rebuildSky();
    void rebuildBg();
    void rebuildLeaf();

    void addBannerShield();
    void fadeOutBannerShield();
    /// Takes the landscape out of the level container, so that it stays when the level fades; the banner strip goes in.
    void outliveContainer();

private:
    std::string pictureOf(const char* name) const;

    engine::RefPtr<engine::Sprite> _sky;
    engine::RefPtr<engine::Sprite> _bg;
    engine::RefPtr<engine::Sprite> _leaf;
    engine::RefPtr<engine::Node> _bannerShield;
};
