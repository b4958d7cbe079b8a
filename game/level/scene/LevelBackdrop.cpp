/*
 * Draws the surroundings of the level from the active background skin and places them for the
 * height of the screen. Sky, landscape and foliage can be rebuilt at any time after a skin is
 * chosen: the first two reuse their sprites, the foliage is made anew. The landscape belongs to
 * the container and moves with the camera, until outliveContainer hands it to the scene.
 */
#include "game/level/scene/LevelBackdrop.h"

#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Screen.h"
#include "game/level/objects/Effects.h"
#include "game/level/scene/Level.h"
#include "game/player/skins/SkinManager.h"
#include "game/services/AdManager.h"
#include "game/services/ShallowBannerTouches.h"

using namespace engine;

namespace {

/// The sky is wider than the screen by this much, so that a shake shows no edge.
constexpr float kSkyOverhang = 32;
/// The bottom edge of a "fixed" landscape, low enough for the tallest screen.
constexpr float kFixedBottom = -171;
constexpr int kLeafZ = 2;

/// In the coordinates of the level container, while the view shows the level's foot.
float screenBottom() {
    // On a screen 1624 high this is (1334 - 1624) / 2 = -145, and on one 1334 high it is 0.
    return (Level::kViewHeight - orrin::getVisibleSize().height) / 2;
}

bool isFixed(const Skin& background) {
    return background.getString("bgPos") == "fixed";
}

}  // namespace

std::string LevelBackdrop::pictureOf(const char* name) const {
    const Skin* skin = _level.skins.getActiveSkin(kSkinType::kBg);
    return SkinManager::skinBg()->getSkinFilePath(skin->getId(), skin->getEventId()) + name;
}

void LevelBackdrop::rebuildSky() {
    if (!_sky) _sky = orrin::make<Sprite>(&_level.scene);
    _sky->setSpriteFrame(pictureOf("img_sky.png"));
    // Only the width is stretched: on a screen 750 wide, a picture of 391 gets the scale 782 / 391
    // = 2. The lower limit of 1 avoids a division by zero when the picture has no width.
    _sky->setScaleX((orrin::getVisibleSize().width + kSkyOverhang) / std::max(_sky->getContentSize().width, 1.f));
    orrin::Align(_sky).center();
}

void LevelBackdrop::rebuildBg() {
    if (!_bg) _bg = orrin::make<Sprite>(_level.container);
    _bg->setSpriteFrame(pictureOf("img_bg.png"));
    _bg->setLocalZOrder(-1);
    const bool fixed = isFixed(*_level.skins.getActiveSkin(kSkinType::kBg));
    orrin::Align(_bg).centerX().bottomMargin(fixed ? kFixedBottom : screenBottom() - 4);
}

void LevelBackdrop::rebuildLeaf() {
    // The old foliage goes first, because the new skin may have none or may need the other parent.
    discard(_leaf);
    const Skin* skin = _level.skins.getActiveSkin(kSkinType::kBg);
    if (skin->getInt("noLeaf") == 1) return;
    _leaf = Sprite::create(pictureOf("img_bg_2.png"));

    const auto offset = static_cast<float>(skin->getInt("leafOffsetY"));
    if (isFixed(*skin) || skin->getString("leafAlign") == "bottom") {
        _level.container->addChild(_leaf, kLeafZ);
        orrin::Align(_leaf).centerX().bottomMargin(isFixed(*skin) ? kFixedBottom : screenBottom() + offset);
    } else {
        // As a child of the scene, this foliage stays in place while the camera moves the
        // container.
        _level.scene.addChild(_leaf);
        orrin::Align(_leaf).center({0, offset});
    }
}

void LevelBackdrop::addBannerShield() {
    _bannerShield = orrin::make<ShallowBannerTouches>(&_level.scene);
    const float bannerHeight = AdManager::shared()->getBannerHeight();
    const float bannerTop = orrin::getSafeAreaRect().minY() + (isBannerOnTop() ? 0 : getBannerAdHeight());
    // With the safe area starting at 34 and both banner heights 100, the margin is 134 - 100 - 8 =
    // 26. Without a banner height the strip is hidden.
    orrin::Align(_bannerShield).bottomMargin(bannerTop - bannerHeight - 8);
    _bannerShield->setVisible(bannerHeight > 0);
}

void LevelBackdrop::fadeOutBannerShield() {
    fadeAway(_bannerShield);
}

// Call it while the container still exists, since the strip moves into it. A skin without foliage
// leaves a null node, which is skipped.
void LevelBackdrop::outliveContainer() {
    const auto move = [](Node* node, Node* parent, int z) {
        if (!node) return;
        orrin::resetParent(node, parent);
        node->setLocalZOrder(z);
    };
    move(_bg, &_level.scene, 0);
    move(_leaf, &_level.scene, 5);
    // The member is emptied as the strip is handed over, so from then on it shares the fate of the
    // container.
    move(std::exchange(_bannerShield, nullptr), _level.container, 100);
}
