/*
 * Reads numbers and pairs from a level map without failing, and writes pairs as arrays of two. All
 * reading goes through `readNumber`, whose result the `opt_to` functions ignore but `readPoints`
 * uses to stop.
 */
#include "game/level/model/MapValues.h"

using namespace engine;

namespace {

template <class T>
bool readNumber(const Json& value, T& number) {
    const std::optional<T> read = value.is_boolean() ? static_cast<T>(value.get<bool>()) : tryGet<T>(value);
    number = read.value_or(number);
    return read.has_value();
}

bool readPair(const Json& pair, float& first, float& second) {
    // The second number is tried only after the first was read: ["x", 5] changes neither, while
    // [5, "x"] changes the first alone.
    return readNumber(element(pair, 0), first) && readNumber(element(pair, 1), second);
}

}  // namespace

void opt_to(const Json& map, std::string_view key, int& number) {
    readNumber(member(map, key), number);
}

void opt_to(const Json& map, std::string_view key, float& number) {
    readNumber(member(map, key), number);
}

void opt_to(const Json& map, std::string_view key, Vec2& point) {
    readPair(member(map, key), point.x, point.y);
}

void opt_to(const Json& map, std::string_view key, Size& size) {
    readPair(member(map, key), size.width, size.height);
}

std::vector<Vec2> readPoints(const Json& map, std::string_view key) {
    std::vector<Vec2> points;
    for (const Json& pair : optArray(map, key)) {
        Vec2 point;
        // Stops rather than skips, since a curve tells anchors from control points by their index,
        // and a gap would shift all that follow.
        if (!readPair(pair, point.x, point.y)) break;
        points.push_back(point);
    }
    return points;
}

void engine::to_json(Json& pair, const Vec2& point) {
    pair = Json::array({point.x, point.y});
}

void engine::to_json(Json& pair, const Size& size) {
    to_json(pair, size.toVec2());
}
