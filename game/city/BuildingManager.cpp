/*
 * Reads the city list and one city's prices and rewards from JSON, and answers questions about
 * them. The constructor loads the list, while loadCityReward replaces the prices as a whole, so it
 * must run for a city before its costs are asked. Current city and building levels are read from
 * Settings and UserData on each call. Questions about the scene are passed on to the City that
 * setCity stored.
 */
#include "game/city/BuildingManager.h"

#include <algorithm>

#include "Velko/Classes/util/JsonUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/core/Immortal.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "game/city/City.h"
#include "game/player/Settings.h"
#include "game/player/UserData.h"
#include "game/player/coins/CoinAmounts.h"

using namespace engine;

namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr float kCrouchSeconds = 10 * kFrameSeconds;
constexpr float kSpringSeconds = 7 * kFrameSeconds;

/// How a living thing passes the time: it either hops or bobs. The squashes are heights, of 1.
struct Fidget {
    float hopSquash;
    float hopHeight;
    float restAfterHop;
    float bobSquash;
};
constexpr Fidget kAnimalFidget{0.95f, 7, 0, 0.85f};
constexpr Fidget kPersonFidget{0.93f, 10, 2, 0.94f};

// Chance picks the hop or the bob once, when the action is made; every round then repeats it. The
// two moves of a hop are relative and cancel out, so the node does not drift. A person's hop with
// a wait of 1 s takes 1 + 24/60 + 2 = 3.4 s a round.
Action* fidget(const Fidget& style, float wait) {
    Action* rise = scaleTo(kSpringSeconds, 1);
    if (random::integer(0, 1) == 1) {
        return repeatForever(
            sequence(delay(wait + 24 * kFrameSeconds), scaleTo(kCrouchSeconds, 1, style.bobSquash), rise));
    }
    return repeatForever(sequence(delay(wait), scaleTo(kCrouchSeconds, 1, style.hopSquash),
                                  spawn(rise, moveBy(kSpringSeconds, {0, style.hopHeight})),
                                  moveBy(kSpringSeconds, {0, -style.hopHeight}), delay(style.restAfterHop)));
}

// The pointer leads into the list itself and goes stale when the list changes. Of three items,
// index 2 gives the last, while 3 and -1 give null.
template <class T>
const T* itemAt(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

// Parses the city's map file on each call. A city that lists no buildings has no work left; a
// negative level counts as work, for the smallest top level is 2.
bool hasWorkLeft(const CityInfo& city) {
    const Json map = orrin::parseJsonFile(city.getPath("map.json"));
    return std::ranges::any_of(optArray(map, "buildings"), [](const Json& entry) {
        const int level = UserData::shared()->getBuildingLevel(opt<int>(entry, "cityId"), opt<int>(entry, "blockId"),
                                                               opt<int>(entry, "buildingId"));
        return level < BuildingManager::getBuildingMaxLevel(opt<BuildingType>(entry, "type"));
    });
}

void rebuildRunningScene() {
    if (auto* scene = dynamic_cast<orrin::StatefulScene*>(Director::get().getRunningScene())) {
        Director::get().replaceScene(scene->getState()->restore());
    }
}

/// A block's reward below one coin becomes none. A price below zero, which would pay the player, leaves that level and
/// those above it without a price, so that they are not for sale.
void checkCoins(CityConfig& city) {
    for (size_t b = 0; b < city.Blocks.size(); ++b) {
        BlockConfig& block = city.Blocks[b];
        if (!coins::isReward(block.CoinRewards, format("Blocks[%zu].CoinRewards", b))) block.CoinRewards = 0;
        for (size_t i = 0; i < block.Buildings.size(); ++i) {
            std::vector<int>& prices = block.Buildings[i].UpgradePrices;
            const auto refused = std::ranges::find_if(prices, [&](int price) {
                return !coins::isPrice(price, format("Blocks[%zu].Buildings[%zu].UpgradePrices", b, i));
            });
            // Prices of 100, 200, -5 and 400 shrink to 100 and 200, so getUpgradeCost finds
            // nothing for levels 2 and 3. With no refused price the range is empty and nothing
            // goes.
            prices.erase(refused, prices.end());
        }
    }
}

}  // namespace

BuildingManager* BuildingManager::shared() {
    // Built at the first call, which also reads the city list. The constructor must not call
    // shared() itself, directly or through a helper, while this variable is still being set up.
    static Immortal<BuildingManager> _manager;
    return &*_manager;
}

BuildingManager::BuildingManager() {
    loadCitiesInfo();
}

// Replaces both lists, so iterators from findCity and references to single cities taken earlier no
// longer hold.
void BuildingManager::loadCitiesInfo() {
    const Json list = orrin::parseJsonFile("res/building/cities.json");
    _cities = opt<std::vector<CityInfo>>(list, "cities");
    _sheets = opt<std::vector<std::string>>(list, "sheets");
}

std::string BuildingManager::getCurrentCityName() {
    const std::string name = Settings::getString(Settings::kCurrentCity);
    return name.empty() ? "1" : name;
}

std::vector<CityInfo>::const_iterator BuildingManager::findCity(const std::string& name) const {
    return std::ranges::find(_cities, name, &CityInfo::name);
}

CityInfo BuildingManager::getCityInfo(bool next) const {
    const auto current = findCity(getCurrentCityName());
    // In a list of A, B and C, a current B gives B, and C as the next; a current C has an empty
    // CityInfo as the next. Callers tell that by its empty name.
    if (current == _cities.end()) return next || _cities.empty() ? CityInfo() : _cities.front();
    if (!next) return *current;
    return current + 1 == _cities.end() ? CityInfo() : current[1];
}

CityInfo BuildingManager::getUnfinishedCityInfo() const {
    // Cities before the current one are not looked at. An unknown current name starts the search
    // at the end, so it finds nothing, although getCityInfo would fall back on the first city.
    const auto city = std::find_if(findCity(getCurrentCityName()), _cities.end(), hasWorkLeft);
    return city == _cities.end() ? CityInfo() : *city;
}

bool BuildingManager::hasNewCity() const {
    // City::recordVisit stores the length of the list. With 3 stored and 4 cities listed this
    // holds until the next visit raises the number to 4.
    return Settings::getInt(Settings::kCityViewd, 0) < std::ssize(_cities);
}

std::string BuildingManager::getCityMap(const std::string& name) const {
    if (_cities.empty()) return {};
    const auto city = findCity(name);
    return (city == _cities.end() ? _cities.front() : *city).getPath("map.tmx");
}

BuildingRecords BuildingManager::getTopLevels() const {
    BuildingRecords levels;
    for (const CityInfo& city : _cities) {
        const Json map = orrin::parseJsonFile(city.getPath("map.json"));
        for (const Json& entry : optArray(map, "buildings")) {
            levels[opt<int>(entry, "cityId")][opt<int>(entry, "blockId")][opt<int>(entry, "buildingId")] =
                getBuildingMaxLevel(opt<BuildingType>(entry, "type"));
        }
    }
    return levels;
}

void BuildingManager::loadCityReward(const std::string& path) {
    // Emptied first, so that no block of the city before can remain, whatever the new file holds.
    // The checks have to follow the parsing, since they correct what it stored.
    _config.Blocks.clear();
    from_json(orrin::parseJsonFile(path), _config);
    checkCoins(_config);
}

// Block id, building id and level are positions in nested lists, and a miss at any step ends in
// nothing. The building's city id is not compared: the answer comes from the city loaded last.
std::optional<BuildingManager::Cost> BuildingManager::getUpgradeCost(const Building& building, int level) const {
    const BlockConfig* block = itemAt(_config.Blocks, building.getBlockId());
    const BuildingConfig* record = block ? itemAt(block->Buildings, building.getBuildingId()) : nullptr;
    const int* price = record ? itemAt(record->UpgradePrices, level) : nullptr;
    if (!price) return std::nullopt;
    return Cost{record->CostType, *price};
}

int BuildingManager::getBlockCoinRewards(int /*cityId*/, int blockId) const {
    const BlockConfig* block = itemAt(_config.Blocks, blockId);
    return block ? block->CoinRewards : 0;
}

// A negative level selects the locked picture. A type named "mill" at level 2 gives
// "building/mill_2.png".
std::string BuildingManager::getBuildingSurface(BuildingType type, int level) {
    const std::string name(BuildingFunctions::getBuildingName(type));
    if (name.empty()) return {};
    if (level < 0) return "icons/" + std::string(BuildingFunctions::getBuildingLockedRes(type));
    return format("building/%s_%d.png", name.c_str(), level);
}

std::string BuildingManager::getObjectSurface(ObjectType type) {
    const std::string name(BuildingFunctions::getObjectName(type));
    return name.empty() ? name : format("object/%s.png", name.c_str());
}

// hasWorkLeft and getTopLevels measure against these numbers, so raising one makes finished
// buildings of that type count as unfinished again.
int BuildingManager::getBuildingMaxLevel(BuildingType type) {
    switch (type) {
        case BuildingType::kFootball:
        case BuildingType::kSupermarket: return 9;
        case BuildingType::kHotel:
        case BuildingType::kTower:
        case BuildingType::kBar: return 4;
        default: return 2;
    }
}

Action* BuildingManager::getObjectAnimation(ObjectType type) {
    if (type == ObjectType::kAnimal1 || type == ObjectType::kAnimal2) {
        return fidget(kAnimalFidget, random::unit() + 0.1f);
    }
    // The range test relies on the order of the enum: the persons must stay together between
    // kFirst and kLastPerson. Random waits keep neighbours out of step.
    if (type >= ObjectType::kFirst && type <= ObjectType::kLastPerson) {
        return fidget(kPersonFidget, 0.5f * random::integer(0, 4));
    }
    return nullptr;
}

City* BuildingManager::getCity() const {
    return _city;
}

void BuildingManager::setCity(City* city) {
    // Held weakly: this does not keep the scene alive, and a newer city simply takes the place of
    // the older one.
    _city = city;
}

SceneObject* BuildingManager::getSceneObject(int id) const {
    return _city && id >= 0 ? _city->getSceneObject(id) : nullptr;
}

void BuildingManager::setBuildingLayerVisible(const Building& building, bool visible) const {
    if (_city) _city->setBuildingLayerVisible(building, visible);
}

bool BuildingManager::blockCleared(const Building& building) const {
    return _city && _city->blockCleared(building);
}

bool BuildingManager::cityCleared() const {
    return _city && _city->cityCleared();
}

std::vector<Vec2> BuildingManager::getBlockBuildingPosition(const Building& building) const {
    return _city ? _city->getBlockBuildingPosition(building) : std::vector<Vec2>();
}

// Takes back the block of the first unfinished building; with none, the scene is still rebuilt.
// The levels have to be reset first, because the new scene reads them while it is built.
void BuildingManager::resetCurrentBlockToLocked() const {
    if (const Building* building = _city ? _city->getFirstNotMaxLevelBuilding() : nullptr) {
        UserData::shared()->resetBlockToLocked(building->getCityId(), building->getBlockId());
    }
    rebuildRunningScene();
}

void BuildingManager::resetCurrentCityToLocked() const {
    UserData::shared()->resetCityToLocked(_config.CityId);
    rebuildRunningScene();
}
