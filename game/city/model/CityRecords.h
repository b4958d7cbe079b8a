#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/io/JsonFwd.h"

/// An entry of the list of cities. One without a name stands for no city.
struct CityInfo {
    std::string name;
    /// The folder of the city's files, with its closing slash.
    std::string resDir;
    /// How much of the tile map the player can move over, in tiles.
    engine::Size size{83, 160};

    /// Empty for a city without a folder, which reads as a missing file.
    std::string getPath(const std::string& file) const { return resDir.empty() ? std::string() : resDir + file; }
};

struct BuildingConfig {
    int CostType = 0;
    /// Entry n is the price of reaching level n, so the first one buys the plot. A price below zero is dropped, with
    /// those after it, when the city is loaded.
    std::vector<int> UpgradePrices;
};

struct BlockConfig {
    int BlockId = 0;
    /// Paid when every building of the block is at its top level; none when the data ask for less than one coin.
    int CoinRewards = 0;
    /// By building id.
    std::vector<BuildingConfig> Buildings;
};

/// A city's prices and rewards.
struct CityConfig {
    int CityId = 0;
    /// By block id.
    std::vector<BlockConfig> Blocks;
};

// A key that is missing or of the wrong type leaves its field as it is.
void from_json(const engine::Json& json, CityInfo& info);
void from_json(const engine::Json& json, BuildingConfig& building);
void from_json(const engine::Json& json, BlockConfig& block);
void from_json(const engine::Json& json, CityConfig& city);
