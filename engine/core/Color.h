/*
 * Colour values as bytes or as floats, with conversions between them. Bytes widen to floats by
 * dividing by 255; the way back clamps and rounds, so a byte survives the round trip.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;

    /// From 0xRRGGBB.
    static constexpr Color3B hex(uint32_t rgb) { return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)}; }
    constexpr bool operator==(const Color3B&) const = default;
};

constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kBlack{0, 0, 0};

/// Straight (not premultiplied) alpha, like every colour outside the renderer.
struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
    // Implicit, so an opaque colour can be given wherever one with alpha is expected.
    constexpr Color4B(Color3B c, uint8_t a = 255) : r(c.r), g(c.g), b(c.b), a(a) {}

    constexpr Color3B rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4B&) const = default;
};

/// Channels from 0 to 1.
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color4F() = default;
    constexpr Color4F(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    constexpr Color4F(Color4B c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}

    constexpr Color4B toBytes() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }
    constexpr bool operator==(const Color4F&) const = default;

private:
    // Clamps before the cast, since a float outside the byte's range has no defined conversion.
    // 0.5 gives 128; NaN fails both comparisons and gives 0.
    static constexpr uint8_t toByte(float v) { return v >= 1 ? 255 : v > 0 ? uint8_t(v * 255 + 0.5f) : 0; }
};

/// The product of two channels, with 255 standing for 1.
constexpr uint8_t modulate(uint8_t a, uint8_t b) {
    // Adding 127 rounds to the nearest: 100 and 130 give 13127 / 255 = 51, where plain division
    // would give 50.
    return uint8_t((a * b + 127) / 255);
}

}  // namespace engine
