#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/city/model/CityRecords.h"
#include "game/city/model/CityTypes.h"
#include "game/player/UserData.h"

namespace engine {
class Action;
}
class Building;
class City;
class SceneObject;

/// Knows the cities, the prices of the one on show, and the pictures of every type. It saves nothing: progress is the
/// levels in UserData and three keys of Settings.
class BuildingManager {
public:
    struct Cost {
        int type = 0;
        int price = 0;
    };

    static BuildingManager* shared();
    BuildingManager();

    // Cities

    void loadCitiesInfo();
    const std::vector<CityInfo>& getCitiesInfo() const { return _cities; }
    /// The sheets of the cities' buildings and scenery, each a path without its ending, from `cities.json`.
    const std::vector<std::string>& getSheets() const { return _sheets; }
    static std::string getCurrentCityName();
    /// A current name that is not in the list stands for the first city, with none after it.
    CityInfo getCityInfo(bool next) const;
    CityInfo getCurrentCityInfo() const { return getCityInfo(false); }
    CityInfo getNextCityInfo() const { return getCityInfo(true); }
    /// The first city, from the current one on, in which something is left to build.
    CityInfo getUnfinishedCityInfo() const;
    /// True while the list is longer than it was at the player's last visit.
    bool hasNewCity() const;
    /// The tile map of that city, or else of the first.
    std::string getCityMap(const std::string& name) const;
    /// Every building of every city, by city, block and building id, with its top level. Read from the cities' files
    /// on each call: for checking buildings that come from outside the game.
    BuildingRecords getTopLevels() const;

    // Prices and rewards of the city loaded last

    void loadCityReward(const std::string& path);
    int getCityId() const { return _config.CityId; }
    /// What it costs to reach `level`. Nothing when no price is listed: that level is not for sale.
    std::optional<Cost> getUpgradeCost(const Building& building, int level) const;
    int getBlockCoinRewards(int cityId, int blockId) const;

    // Types. The pictures' names are empty for a number that is no type.

    static std::string getBuildingSurface(BuildingType type, int level);
    static std::string getObjectSurface(ObjectType type);
    static int getBuildingMaxLevel(BuildingType type);
    /// The endless fidgeting of a person or an animal; null for what stands still.
    static engine::Action* getObjectAnimation(ObjectType type);

    // The city scene that was built last, for as long as it lives. Without one, these find and do nothing.

    City* getCity() const;
    void setCity(City* city);
    SceneObject* getSceneObject(int id) const;
    void setBuildingLayerVisible(const Building& building, bool visible) const;
    bool blockCleared(const Building& building) const;
    bool cityCleared() const;
    std::vector<engine::Vec2> getBlockBuildingPosition(const Building& building) const;

    // For developers: these take progress back and show the result.

    void resetCurrentBlockToLocked() const;
    void resetCurrentCityToLocked() const;

private:
    std::vector<CityInfo>::const_iterator findCity(const std::string& name) const;

    std::vector<CityInfo> _cities;
    std::vector<std::string> _sheets;
    CityConfig _config;
    engine::WeakPtr<City> _city;
};
