/*
 * Converts a row of the race to and from JSON under the same five keys, so that `from_json` can
 * read back what `to_json` wrote.
 */
#include "game/events/champion/ChampionPlayer.h"

#include "engine/io/Json.h"

using namespace engine;

void from_json(const Json& json, ChampionPlayer& player) {
    readField(json, "u", player.u);
    readField(json, "f", player.f);
    readField(json, "s", player.s);
    readField(json, "p", player.p);
    readField(json, "id", player.id);
}

void to_json(Json& json, const ChampionPlayer& player) {
    json = {{"u", player.u}, {"f", player.f}, {"s", player.s}, {"p", player.p}, {"id", player.id}};
}
