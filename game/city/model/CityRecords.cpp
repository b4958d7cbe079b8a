/*
 * Reads the city list entries and the price tables from JSON, the latter nested as city, blocks
 * and buildings.
 */
#include "game/city/model/CityRecords.h"

#include "engine/io/Json.h"

using namespace engine;

void from_json(const Json& json, CityInfo& info) {
    readField(json, "name", info.name);
    readField(json, "resDir", info.resDir);
    // The present size serves as the default for each side separately, so a new record with just
    // "w": 100 becomes 100 by 160.
    info.size = Size(opt<int>(json, "w", info.size.width), opt<int>(json, "h", info.size.height));
}

void from_json(const Json& json, BuildingConfig& building) {
    readField(json, "CostType", building.CostType);
    readField(json, "UpgradePrices", building.UpgradePrices);
}

void from_json(const Json& json, BlockConfig& block) {
    readField(json, "BlockId", block.BlockId);
    readField(json, "CoinRewards", block.CoinRewards);
    readField(json, "Buildings", block.Buildings);
}

void from_json(const Json& json, CityConfig& city) {
    readField(json, "CityId", city.CityId);
    readField(json, "Blocks", city.Blocks);
}
