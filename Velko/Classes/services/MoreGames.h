#pragma once

#include <string>

/// The studio's other games, for pointing players at them. These are examples: put the real ones in their place.
enum class kMoreGameProductType { kBlocks, kBubbles, kCards, kJigsaw, kMaze, kNumbers, kTiles, kWords };

/// The game's store page, with a referrer that credits the install to `campaign`. Empty for an unknown type.
std::string getMoreGameProductUrl(kMoreGameProductType type, const std::string& campaign);
/// Empty for an unknown type.
std::string getProductPackageName(kMoreGameProductType type);
/// The game's id at the social network; empty for an unknown package.
std::string getFbInfoByPackageName(const std::string& package);
