#include "game/level/scene/LevelSkins.h"

#include "engine/core/MainThread.h"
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

constexpr std::initializer_list<const char*> kBgPictures = {"img_sky.png", "img_bg.png", "img_bg_2.png"};

void ensurePlistFileAdded(const std::string& path) {
    SpriteFrameCache& frames = SpriteFrameCache::get();
    if (!frames.isSpriteFramesWithFileLoaded(path + ".plist")) frames.addSpriteFramesWithFile(path + ".plist");
}

/// `endings` follow the skin's path in the names of its picture files.
void removePictures(kSkinType kind, int id, std::initializer_list<const char*> endings) {
    for (const char* ending : endings) TextureCache::get().removeTextureForKey(pathOf(kind, id) + ending);
}

void removeSheet(kSkinType kind, int id) {
    SpriteFrameCache::get().removeSpriteFramesFromFile(pathOf(kind, id) + ".plist");
    removePictures(kind, id, {".png"});
}

/// The next scene is built before this one leaves, and when it wears the same background it holds the same textures.
/// They stay in the cache for as long as it does, so that when it is rebuilt for another screen size the new one is
/// given them, whole on the GPU, rather than a second copy to decode and upload. This scene lets go of its nodes at the
/// end of the frame whose tasks run the outer task; the inner one runs after that.
void removeOnceUnused(kSkinType kind, int id, std::initializer_list<const char*> endings) {
    std::vector<std::string> keys;
    for (const char* ending : endings) keys.push_back(pathOf(kind, id) + ending);
    runOnMainThread([keys = std::move(keys)]() mutable {
        runOnMainThread([keys = std::move(keys)] {
            for (const std::string& key : keys) TextureCache::get().removeUnusedTexture(key);
        });
    });
}

bool isEventSkin(kSkinType kind, int id) {
    return eventIndexOfSkin(kind, id) > 0;
}

}  // namespace

Skin* LevelSkins::getActiveSkin(kSkinType kind) const {
    return _worn[static_cast<size_t>(kind)];
}

void LevelSkins::choose() {
    for (kSkinType kind : kAllSkinKinds) {
        SkinType* type = SkinManager::getSkinType(kind);
        Skin* golden = _level.isBoss() && kind != kSkinType::kEmoji ? type->getSkinById(kBonusSkinId) : nullptr;
        _worn[static_cast<size_t>(kind)] = golden ? golden : type->getActiveSkin();
    }
    ensureBallPlistFileAdded(getActiveSkin(kSkinType::kBall)->getId());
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
        if (getActiveSkin(kind)->getId() == idOf(oldIds, kind)) continue;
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
    for (const Skin* worn : _worn) {
        const kSkinType kind = worn->getSkinType();
        const int next = SkinManager::getSkinType(kind)->getActiveSkin()->getId();
        // Backgrounds are so large that they go every time, unless the next scene wears the same one.
        if (kind == kSkinType::kBg) {
            removeOnceUnused(kind, worn->getId(), kBgPictures);
            continue;
        }
        if (next == worn->getId()) continue;
        if (kind == kSkinType::kEmoji) ensureEmojiPlistFileAdded(next);
        removeTextures(kind, worn->getId());
    }
}

void LevelSkins::removeTextures(kSkinType kind, int id) const {
    switch (kind) {
        case kSkinType::kBall: return removeBallTexture(id);
        case kSkinType::kCar: return removeCarTexture(id);
        case kSkinType::kEmoji: return removeEmojiTexture(id);
        case kSkinType::kBg: return removeBgTexture(id);
        case kSkinType::kPin: return removePinTexture(id);
        case kSkinType::kWall: return removeWallTexture(id);
    }
}

void LevelSkins::removeBallTexture(int id) const {
    // The next scene is built before this one leaves, and may be a second try at the bonus level.
    if (!_level.isBoss()) removeSheet(kSkinType::kBall, id);
}

void LevelSkins::removeCarTexture(int id) {
    removePictures(kSkinType::kCar, id, {""});
}

void LevelSkins::removeEmojiTexture(int id) {
    removeSheet(kSkinType::kEmoji, id);
}

void LevelSkins::removeBgTexture(int id) {
    removePictures(kSkinType::kBg, id, kBgPictures);
}

void LevelSkins::removePinTexture(int id) {
    // Built-in pins are on the main sheet, as are the ends of built-in walls.
    if (isEventSkin(kSkinType::kPin, id)) removePictures(kSkinType::kPin, id, {".png", "_2.png"});
}

void LevelSkins::removeWallTexture(int id) {
    removePictures(kSkinType::kWall, id, {".png", "_2.png"});
    if (isEventSkin(kSkinType::kWall, id)) removePictures(kSkinType::kWall, id, {"End.png", "End_2.png"});
}
