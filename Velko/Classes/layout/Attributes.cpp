#include "Velko/Classes/layout/Attributes.h"

#include <charconv>

#include "Velko/Classes/util/ColorUtils.h"
#include "Velko/Classes/util/Screen.h"
#include "Velko/Classes/util/TextUtils.h"
#include "engine/io/Json.h"

using namespace engine;

namespace orrin {
namespace {

/// The number that a text starts with, or 0. Unlike `atof`, this is the same in every locale.
template <class Number>
Number leadingNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    Number number = 0;
    std::from_chars(text.begin(), text.end(), number);
    return std::isfinite(number) ? number : 0;
}

void parsePair(std::string_view text, float& x, float& y) {
    const auto length = [](std::string_view part, float whole) {
        const auto number = leadingNumber<float>(part);
        return part.find('%') != std::string_view::npos ? number * whole / 100 : number;
    };
    const auto parts = split(text, ',');
    if (!parts.empty()) x = length(parts[0], getVisibleSize().width);
    if (parts.size() > 1) y = length(parts[1], getVisibleSize().height);
}

}  // namespace

bool hasAttribute(const Json& element, std::string_view key) {
    return element.is_object() && element.contains(key);
}

std::string getString(const Json& element, std::string_view key) {
    std::string text = opt(element, key, "");
    replaceAll(text, "\\n", "\n");
    return text;
}

bool getBool(const Json& element, std::string_view key, bool fallback) {
    const std::string text = getString(element, key);
    if (text == "true" || text == "True") return true;
    if (text == "false" || text == "False") return false;
    return fallback;
}

float getFloat(const Json& element, std::string_view key, float fallback) {
    return hasAttribute(element, key) ? leadingNumber<float>(getString(element, key)) : fallback;
}

int getInt(const Json& element, std::string_view key, int fallback) {
    return hasAttribute(element, key) ? leadingNumber<int>(getString(element, key)) : fallback;
}

Vec2 getVec2(const Json& element, std::string_view key) {
    Vec2 vector;
    parseVec2(getString(element, key), vector);
    return vector;
}

Size getSize(const Json& element, std::string_view key) {
    Size size;
    parseSize(getString(element, key), size);
    return size;
}

Size getNodeSize(const Json& element) {
    const Size size = getSize(element, "size");
    const Size screen = getVisibleSize();
    return {size.width < 0 ? screen.width : size.width, size.height < 0 ? screen.height : size.height};
}

Rect getRect(const Json& element, std::string_view key) {
    std::vector<float> numbers;
    parseFloats(getString(element, key), numbers);
    return numbers.size() == 4 ? Rect(numbers[0], numbers[1], numbers[2], numbers[3]) : Rect();
}

Color4B getColor(const Json& element, std::string_view key) {
    return toColor4B(getString(element, key));
}

void parseVec2(std::string_view text, Vec2& vector) {
    parsePair(text, vector.x, vector.y);
}

void parseSize(std::string_view text, Size& size) {
    parsePair(text, size.width, size.height);
}

void parseFloats(std::string_view text, std::vector<float>& numbers) {
    for (const std::string& part : split(text, ',')) numbers.push_back(leadingNumber<float>(part));
}

}  // namespace orrin
