/*
 * Converts colours: hex text to bytes, with white for text it cannot read, and RGB to CIELAB.
 */
#include "Velko/Classes/util/ColorUtils.h"

#include <charconv>
#include <cmath>

using namespace engine;

namespace orrin {

Color4B toColor4B(std::string_view text) {
    if (!text.starts_with('#')) return kWhite;
    text.remove_prefix(1);
    uint32_t value = 0;
    if (std::from_chars(text.begin(), text.end(), value, 16).ptr != text.end()) return kWhite;

    // A short digit is repeated: "#f80" gives 0xFF, 0x88, 0x00.
    const auto doubledDigit = [value](int place) { return static_cast<uint8_t>((value >> 4 * place & 0xF) * 0x11); };
    switch (text.size()) {
        case 3: return Color3B{doubledDigit(2), doubledDigit(1), doubledDigit(0)};
        case 6: return Color3B::hex(value);
        // Alpha comes first in the eight-digit form, so "#80ff0000" has alpha 0x80.
        case 8: return {Color3B::hex(value), static_cast<uint8_t>(value >> 24)};
        default: return kWhite;
    }
}

// The result reuses the colour fields: L in r, a in g, b in b, with alpha unchanged. White has L
// near 100, so values leave the 0 to 1 range.
Color4F rgb2lab(const Color4F& color) {
    const auto linear = [](float c) { return c > 0.04045f ? std::pow((c + 0.055f) / 1.055f, 2.4f) : c / 12.92f; };
    const auto perceived = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116; };

    // By way of XYZ, relative to the D65 white.
    const float r = linear(color.r), g = linear(color.g), b = linear(color.b);
    const float x = perceived((0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f);
    const float y = perceived(0.2126f * r + 0.7152f * g + 0.0722f * b);
    const float z = perceived((0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z), color.a};
}

}  // namespace orrin
