#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/io/Json.h"

// The values of a level map. Each reader leaves its target as it was when it cannot read the value. Unlike anywhere
// else, a boolean counts as the number 1 or 0.

void opt_to(const engine::Json& map, std::string_view key, int& number);
void opt_to(const engine::Json& map, std::string_view key, float& number);
/// A pair is read element by element, up to the first that is no number.
void opt_to(const engine::Json& map, std::string_view key, engine::Vec2& point);
void opt_to(const engine::Json& map, std::string_view key, engine::Size& size);

/// The points of an array, up to the first element that is no pair.
std::vector<engine::Vec2> readPoints(const engine::Json& map, std::string_view key);

namespace engine {

void to_json(Json& pair, const Vec2& point);
void to_json(Json& pair, const Size& size);

}  // namespace engine
