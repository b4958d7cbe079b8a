#include "game/city/scene/CitySheets.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "game/results/Festivities.h"
#include "game/results/ResultStyle.h"

using namespace engine;

namespace {

constexpr const char* kSheets[] = {"res/building/building-0", "res/building/building-1", "res/building/building-2",
                                   "res/building/city"};

/// The city whose visit the sheets were added for, and how many of them `addNextCitySheet` has added; empty and none
/// while they are let go.
std::string gSheetsCity;
size_t gSheetsAdded = 0;

void beginVisit(const std::string& city) {
    if (!gSheetsCity.empty() && gSheetsCity != city) releaseCitySheets();
    gSheetsCity = city;
}

}  // namespace

void ensurePlistFileAdded(const std::string& name) {
    if (TextureCache::get().getTextureForKey(name + ".png")) return;
    SpriteFrameCache::get().addSpriteFramesWithFile(name + ".plist");
}

void addCitySheets(const std::string& city) {
    beginVisit(city);
    for (const char* sheet : kSheets) ensurePlistFileAdded(sheet);
}

bool addNextCitySheet(const std::string& city) {
    beginVisit(city);
    if (gSheetsAdded < std::size(kSheets)) ensurePlistFileAdded(kSheets[gSheetsAdded++]);
    return gSheetsAdded == std::size(kSheets);
}

void releaseCitySheets() {
    gSheetsCity.clear();
    gSheetsAdded = 0;
    for (const std::string sheet : kSheets) {
        SpriteFrameCache::get().removeSpriteFramesFromFile(sheet + ".plist");
        TextureCache::get().removeTextureForKey(sheet + ".png");
    }
    results::releaseTextures({"spine/city_balloons.png", "spine/city_upgrade.png"});
    results::releaseRocketTextures();
}
