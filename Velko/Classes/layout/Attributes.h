#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/io/JsonFwd.h"

// Lenient readers for the attributes of layout, action and transition elements. Attributes are texts: a member of any
// other JSON type reads as the empty text, and a text that is no number as 0.
namespace orrin {

bool hasAttribute(const engine::Json& element, std::string_view key);

/// A backslash and "n" become a line break.
std::string getString(const engine::Json& element, std::string_view key);
/// "true", "True", "false" or "False"; anything else is the fallback.
bool getBool(const engine::Json& element, std::string_view key, bool fallback = false);
/// The fallback is for a missing attribute only.
float getFloat(const engine::Json& element, std::string_view key, float fallback = 0);
int getInt(const engine::Json& element, std::string_view key, int fallback = 0);
engine::Vec2 getVec2(const engine::Json& element, std::string_view key);
engine::Size getSize(const engine::Json& element, std::string_view key);
/// The attribute "size", in which a negative length stands for the screen's.
engine::Size getNodeSize(const engine::Json& element);
/// "x,y,w,h"; the zero rectangle for any other count of numbers.
engine::Rect getRect(const engine::Json& element, std::string_view key);
/// White when missing.
engine::Color4B getColor(const engine::Json& element, std::string_view key);

/// "x,y", where "50%" is half the screen on that axis. A missing part leaves its component as it is.
void parseVec2(std::string_view text, engine::Vec2& vector);
void parseSize(std::string_view text, engine::Size& size);
/// Appends one number for each part between commas.
void parseFloats(std::string_view text, std::vector<float>& numbers);

}  // namespace orrin
