/*
 * Brings the cities' sprite sheets into the frame and texture caches and takes them out again.
 * BuildingManager gives the names, and each stands for a .plist and a .png. The sheets go in all
 * at once or step by step behind a counter, can be swapped for undecoded copies while unused, and
 * leave together, which resets the counter.
 */
#include "game/city/scene/CitySheets.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "game/city/BuildingManager.h"
#include "game/results/Festivities.h"
#include "game/results/ResultStyle.h"

using namespace engine;

namespace {

const std::vector<std::string>& sheets() {
    return BuildingManager::shared()->getSheets();
}

/// How many of the sheets `addNextCitySheet` has added since they were last let go.
size_t gSheetsAdded = 0;

std::string pictureOf(const std::string& sheet) {
    return sheet + ".png";
}

}  // namespace

void ensurePlistFileAdded(const std::string& name) {
    if (TextureCache::get().getTextureForKey(pictureOf(name))) return;
    SpriteFrameCache::get().addSpriteFramesWithFile(name + ".plist");
}

void addCitySheets() {
    for (const std::string& sheet : sheets()) ensurePlistFileAdded(sheet);
}

// With three sheets the calls return false, false, true; later calls add nothing and return true,
// as does the first when the list is empty.
bool addNextCitySheet() {
    if (gSheetsAdded < sheets().size()) ensurePlistFileAdded(sheets()[gSheetsAdded++]);
    return gSheetsAdded >= sheets().size();
}

bool letGoOfASheetNotInUse() {
    for (const std::string& sheet : sheets()) {
        const Texture* picture = TextureCache::get().getTextureForKey(pictureOf(sheet));
        // A sheet that was read again has an undecoded picture and is passed over here, so calling
        // until false comes to an end.
        if (!picture || !picture->isDecoded() || SpriteFrameCache::get().isSheetInUse(sheet + ".plist")) continue;
        SpriteFrameCache::get().removeSpriteFramesFromFile(sheet + ".plist");
        // Must precede the call below, which returns early while the picture is cached and would
        // leave the sheet without frames.
        TextureCache::get().removeTextureForKey(pictureOf(sheet));
        ensurePlistFileAdded(sheet);  // Its picture, made anew, is not decoded until something draws it.
        return true;
    }
    return false;
}

void releaseCitySheets() {
    gSheetsAdded = 0;
    for (const std::string& sheet : sheets()) {
        SpriteFrameCache::get().removeSpriteFramesFromFile(sheet + ".plist");
        TextureCache::get().removeTextureForKey(pictureOf(sheet));
    }
    results::releaseTextures({"spine/city_balloons.png", "spine/city_upgrade.png"});
    results::releaseRocketTextures();
}
