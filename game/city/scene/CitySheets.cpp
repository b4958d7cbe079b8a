#include "game/city/scene/CitySheets.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "game/results/Festivities.h"
#include "game/results/ResultStyle.h"

using namespace engine;

namespace {

constexpr const char* kSheets[] = {"res/building/building-0", "res/building/building-1", "res/building/building-2",
                                   "res/building/city"};

}  // namespace

void ensurePlistFileAdded(const std::string& name) {
    if (TextureCache::get().getTextureForKey(name + ".png")) return;
    SpriteFrameCache::get().addSpriteFramesWithFile(name + ".plist");
}

void addCitySheets() {
    for (const char* sheet : kSheets) ensurePlistFileAdded(sheet);
}

void releaseCitySheets() {
    for (const std::string sheet : kSheets) {
        SpriteFrameCache::get().removeSpriteFramesFromFile(sheet + ".plist");
        TextureCache::get().removeTextureForKey(sheet + ".png");
    }
    results::releaseTextures({"spine/city_balloons.png", "spine/city_upgrade.png"});
    results::releaseRocketTextures();
}
