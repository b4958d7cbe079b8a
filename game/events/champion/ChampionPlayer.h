#pragma once

#include <string>

#include "engine/io/JsonFwd.h"

/// One runner of the champion race. The fields are named as they are stored.
struct ChampionPlayer {
    bool u = false;  ///< The player; all others are robots.
    int f = 0;       ///< Levels finished in this race.
    int s = 3000;    ///< Seconds that a robot takes for a level; with 0 it never moves.
    std::string p;   ///< One character, for the first line of a robot's name.
    std::string id;  ///< The second line.
};

/// A key that is missing or of another type leaves its field as it was.
void from_json(const engine::Json& json, ChampionPlayer& player);
void to_json(engine::Json& json, const ChampionPlayer& player);
