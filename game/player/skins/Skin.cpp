/*
 * Fills a skin from its JSON record and answers for its look from the "data" object kept in
 * `_config`. The id, price and levels are copied into fields, while look parameters are looked up
 * by key at each call. The collision polygons are parsed on first request and then kept until
 * another record is read.
 */
#include "game/player/skins/Skin.h"

#include "Velko/Classes/layout/Attributes.h"
#include "engine/io/Json.h"
#include "game/player/coins/CoinAmounts.h"

using namespace engine;

Skin::Skin() : _config(std::make_unique<Json>()) {}

Skin::~Skin() = default;

void from_json(const Json& record, Skin& skin) {
    readField(record, "id", skin._id);
    readField(record, "price", skin._price);
    // Logs a price below zero. A skin of the game's own is then free, as one of price 0 is, and the shop sells none.
    coins::isPrice(skin._price, "price");
    readField(record, "level", skin._level);
    readField(record, "unlockLevel", skin._unlockLevel);
    *skin._config = optObject(record, "data");
    // A new record brings a new config, so polygons parsed from the old one must be read again.
    skin._eventBallPhysicsLoaded = false;
}

void Skin::setEvent(kSkinType kind, int eventIndex) {
    _id = eventSkinId(kind, eventIndex);
    _eventId = eventIndex;
}

std::string Skin::getString(const std::string& key) const {
    return orrin::getString(*_config, key);
}

int Skin::getInt(const std::string& key) const {
    return orrin::getInt(*_config, key);
}

Vec2 Skin::getVec2(const std::string& key) const {
    return orrin::getVec2(*_config, key);
}

const std::vector<Skin::Polygon>& Skin::getEventBallPhysics() {
    if (!_eventBallPhysicsLoaded) loadEventBallPhysics();
    return _eventBallPhysics;
}

void Skin::loadEventBallPhysics() {
    _eventBallPhysicsLoaded = true;
    _eventBallPhysics.clear();
    for (const Json& numbers : optArray(*_config, "physics")) {
        if (!numbers.is_array() || numbers.empty()) continue;
        const auto at = [&](size_t i) { return tryGet<float>(numbers[i]).value_or(0); };
        Polygon& polygon = _eventBallPhysics.emplace_back();
        // Numbers pair up as x and y: 0, 0, 10, 0, 10, 5 gives three points. An odd number at the
        // end is dropped.
        for (size_t i = 0; i + 1 < numbers.size(); i += 2) polygon.emplace_back(at(i), at(i + 1));
    }
}
