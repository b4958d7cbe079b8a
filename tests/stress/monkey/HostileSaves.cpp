/*
 * Answers the requests for a cloud save and for postcards with payloads full of values that no
 * real player could have, and leaves other requests alone. A save starts out plausible and gets
 * one random change laid over it, while postcards are built from scratch around bad ids. Each
 * request gets a fresh Dice made from the seed and a counter for its path, so the nth answer on a
 * path depends on nothing but the seed and n.
 */
#include "tests/stress/monkey/HostileSaves.h"

#include <numeric>
#include <vector>

#include "engine/io/Json.h"
#include "tests/stress/Mangler.h"

using engine::Json;

namespace stress {
namespace {

/// Ids that no skin of the game has, as many as a list may hold and then one more.
Json inventedIds(int count) {
    // The ids run on from 100,000, so a count of 10,001 ends at 110,000 without a repeat.
    std::vector<int> ids(count);
    std::iota(ids.begin(), ids.end(), 100'000);
    return ids;
}

/// Each is laid over a save of a player at level 6 with 100 coins; a null removes its key.
Json hostileChange(Dice& dice) {
    switch (dice.below(16)) {
        case 0: return {{"classicIdx", 2'147'483'648LL}, {"coins", 4321}};
        case 1: return {{"classicIdx", 1e300}, {"coins", 4321}};
        case 2: return {{"classicIdx", "12"}, {"coins", 4321}};
        case 3: return {{"classicIdx", 5.5}, {"coins", 4321}};
        case 4: return {{"classicIdx", 1'000'000}, {"bossIdx", 1'000'000}};
        case 5: return {{"classicIdx", 7}, {"coins", 2'147'483'648LL}};
        case 6: return {{"classicIdx", 7}, {"coins", 4321.5}};
        case 7: return {{"eventIdx", 2'147'483'647}};
        case 8: return {{"eventIdx", 10'000}, {"eventDay", 36'526}};
        case 9: return {{"eventIdx", 9'999}};
        case 10: return {{"unlockBall", inventedIds(10'000)}, {"unlockPin", inventedIds(10'001)}};
        case 11: return {{"activeBall", 2.5}, {"activeCar", "2"}, {"unlockWall", {1, 2.5}}};
        case 12: return {{"challenge", {2402, 99902, 1205, 2'147'483'647}}};
        case 13: return {{"building", {{"data", "[[0,[[0,[[0,1000]]],[99,[[0,1]]]]],[7,[[0,[[0,1]]]]]]"}}}};
        case 14: return {{"building", {{"data", "[[0,[[0,[[0,1.5]]]]]]"}}}};
        default: return {{"classicIdx", 999'999}, {"coins", 4321}};
    }
}

Json hostileSave(Dice& dice) {
    Json save = {{"client_version", "1.3.0"},
                 {"level", 7},
                 {"classicIdx", 6},
                 {"bossIdx", 0},
                 {"coins", 100},
                 {"eventIdx", 0},
                 {"eventDay", 1},
                 {"activeBall", 0},
                 {"unlockBall", {0}},
                 {"challenge", {}},
                 {"building", {{"data", "[]"}}}};
    // merge_patch replaces arrays whole but goes into nested objects, and it drops a key whose
    // patch is null, which is why the null below has to go in through update.
    save.merge_patch(hostileChange(dice));
    // A null that is kept, where a number belongs, with the coins that it would bring.
    if (dice.oneIn(8)) save.update({{"classicIdx", nullptr}, {"coins", 4321}});
    return {{"payload", save}};
}

Json hostilePostcards(Dice& dice) {
    const Json ids = dice.oneIn(2) ? Json{10'000, 2'147'483'647, 1.5} : Json{9'999};
    Json postcards = Json::array();
    for (const Json& id : ids) postcards.push_back({{"id", id}, {"themeId", 1}, {"type", 0}});
    return {{"code", 0}, {"payload", {{"accountAchievements", {{{"t", "event"}, {"l", postcards}}}}}}};
}

}  // namespace

std::optional<server::Response> HostileSaves::answer(const server::Request& request) {
    if (request.method != "GET") return std::nullopt;
    if (request.target.find("/accountData/v2") != std::string::npos) {
        Dice dice(_seed * 1000 + _savesAsked++);
        return server::Response::json(hostileSave(dice));
    }
    if (request.target.find("/accountData/achievement") != std::string::npos) {
        // The 500 gives postcards dice of their own: with seed 3 the first save draws from 3000
        // and the first postcards from 3500, so the two meet only after 500 saves.
        Dice dice(_seed * 1000 + 500 + _postcardsAsked++);
        return server::Response::json(hostilePostcards(dice));
    }
    return std::nullopt;
}

}  // namespace stress
