#include "game/level/scene/LevelSkins.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "game/level/scene/Level.h"
#include "game/player/skins/SkinManager.h"

using namespace engine;

namespace {

int idOf(const std::vector<int>& ids, kSkinType kind) {
    return ids[static_cast<size_t>(kind)];
}

std::string pathOf(kSkinType kind, int id) {
    return SkinManager::getSkinType(kind)->getSkinFilePath(id, eventIndexOfSkin(kind, id));
}

void ensurePlistFileAdded(const std::string& path) {
    SpriteFrameCache& frames = SpriteFrameCache::get();
    if (!frames.isSpriteFramesWithFileLoaded(path + ".plist")) frames.addSpriteFramesWithFile(path + ".plist");
}

/// What follows a skin's path in the names of its own picture files. Built-in pins and pipe ends are on the main sheet.
std::vector<const char*> textureEndings(kSkinType kind, bool eventSkin) {
    switch (kind) {
        case kSkinType::kBall:
        case kSkinType::kEmoji: return {".png"};
        case kSkinType::kCar: return {""};
        case kSkinType::kBg: return {"img_sky.png", "img_bg.png", "img_bg_2.png"};
        case kSkinType::kPin:
            if (eventSkin) return {".png", "_2.png"};
            return {};
        case kSkinType::kWall:
            if (eventSkin) return {".png", "_2.png", "End.png", "End_2.png"};
            return {".png", "_2.png"};
    }
    return {};
}

}  // namespace

Skin* LevelSkins::getActiveSkin(kSkinType kind) const {
    SkinType* type = SkinManager::getSkinType(kind);
    Skin* golden = _level.isBoss() && kind != kSkinType::kEmoji ? type->getSkinById(kBonusSkinId) : nullptr;
    return golden ? golden : type->getActiveSkin();
}

void LevelSkins::choose() {
    _builtWith.clear();
    for (kSkinType kind : kAllSkinKinds) _builtWith.push_back(getActiveSkin(kind)->getId());
    ensureBallPlistFileAdded(idOf(_builtWith, kSkinType::kBall));
}

void LevelSkins::ensureBallPlistFileAdded(int id) {
    ensurePlistFileAdded(pathOf(kSkinType::kBall, id));
}

void LevelSkins::ensureEmojiPlistFileAdded(int id) {
    ensurePlistFileAdded(pathOf(kSkinType::kEmoji, id));
}

void LevelSkins::skinChanged(const std::vector<int>& oldIds) {
    if (!_level.field) return;
    choose();
    for (kSkinType kind : kAllSkinKinds) {
        if (idOf(_builtWith, kind) == idOf(oldIds, kind)) continue;
        wear(kind);
        removeTextures(kind, idOf(oldIds, kind));
    }
}

void LevelSkins::wear(kSkinType kind) {
    Skin* skin = getActiveSkin(kind);
    LevelField& field = *_level.field;
    switch (kind) {
        case kSkinType::kBall: return field.setBallSkin(skin);
        case kSkinType::kPin: return field.setPinSkin(skin);
        case kSkinType::kWall: return field.setWallSkin(skin);
        case kSkinType::kEmoji: return ensureEmojiPlistFileAdded(skin->getId());
        case kSkinType::kCar:
            field.getStand().setCarSkin(skin);
            return _level.collector.resetBallsPositionAndRadiusBySkin();
        case kSkinType::kBg:
            _level.hud.updateLabelColor();
            _level.backdrop.rebuildSky();
            _level.backdrop.rebuildBg();
            _level.backdrop.rebuildLeaf();
            return field.getStand().setRoad(skin->getInt("road"));
    }
}

void LevelSkins::releaseTextures() const {
    const std::vector<int> active = SkinManager::shared()->activeSkinIds();
    for (kSkinType kind : kAllSkinKinds) {
        // Backgrounds are so large that they go every time.
        if (kind != kSkinType::kBg && idOf(active, kind) == idOf(_builtWith, kind)) continue;
        if (kind == kSkinType::kEmoji) ensureEmojiPlistFileAdded(idOf(active, kind));
        removeTextures(kind, idOf(_builtWith, kind));
    }
}

void LevelSkins::removeTextures(kSkinType kind, int id) const {
    // The next scene is built before this one leaves, and may be a second try at the bonus level.
    if (kind == kSkinType::kBall && _level.isBoss()) return;
    const std::string path = pathOf(kind, id);
    if (kind == kSkinType::kBall || kind == kSkinType::kEmoji) {
        SpriteFrameCache::get().removeSpriteFramesFromFile(path + ".plist");
    }
    for (const char* ending : textureEndings(kind, eventIndexOfSkin(kind, id) > 0)) {
        TextureCache::get().removeTextureForKey(path + ending);
    }
}
