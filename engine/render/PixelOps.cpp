#include "engine/render/PixelOps.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

/// Picks every other byte of a pixel, which leaves each room to be multiplied or summed.
constexpr uint32_t kLanes = 0x00FF00FF;
constexpr int kAlpha = 3;

uint32_t load(const uint8_t* pixel) {
    uint32_t packed;
    std::memcpy(&packed, pixel, sizeof packed);
    return packed;
}

void store(uint8_t* pixel, uint32_t packed) {
    std::memcpy(pixel, &packed, sizeof packed);
}

/// Both lanes times `alpha` / 255, rounded.
uint32_t scaleLanes(uint32_t pixel, uint32_t alpha) {
    const uint32_t product = (pixel & kLanes) * alpha + 0x00800080;
    return (product + (product >> 8 & kLanes)) >> 8 & kLanes;
}

uint32_t averageLanes(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    return ((a & kLanes) + (b & kLanes) + (c & kLanes) + (d & kLanes) + 0x00020002) >> 2 & kLanes;
}

/// The first of the two source pixels of a halved axis. An odd length drops its middle pixel and not its last, so that
/// no part of the level is more than half a pixel out of place.
size_t sourceIndex(size_t index, size_t length) {
    return 2 * index + (length % 2 == 1 && length > 1 && 4 * index + 1 >= length);
}

}  // namespace

void premultiplyAlpha(Image& image) {
    const std::span<uint8_t> bytes = image.getData();
    for (uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); pixel != end; pixel += Image::kBytesPerPixel) {
        const uint8_t alpha = pixel[kAlpha];
        if (alpha == 255) continue;
        const uint32_t packed = load(pixel);
        store(pixel, scaleLanes(packed, alpha) | scaleLanes(packed >> 8, alpha) << 8);
        pixel[kAlpha] = alpha;
    }
}

void unpremultiplyAlpha(Image& image) {
    const std::span<uint8_t> bytes = image.getData();
    for (size_t i = 0; i < bytes.size(); i += Image::kBytesPerPixel) {
        const int alpha = bytes[i + kAlpha];
        if (alpha == 0 || alpha == 255) continue;
        for (uint8_t& channel : bytes.subspan(i, kAlpha)) channel = std::min(255, (channel * 255 + alpha / 2) / alpha);
    }
}

Image halve(const Image& image) {
    const size_t width = image.getWidth();
    const size_t height = image.getHeight();
    Image half(std::max(image.getWidth() / 2, 1), std::max(image.getHeight() / 2, 1), image.getDensity() / 2);
    const size_t halfWidth = half.getWidth();
    const size_t halfHeight = half.getHeight();
    const size_t right = width > 1 ? Image::kBytesPerPixel : 0;
    const size_t below = height > 1 ? width * Image::kBytesPerPixel : 0;

    uint8_t* out = half.getData().data();
    for (size_t y = 0; y < halfHeight; ++y) {
        const uint8_t* row = &image.getData()[sourceIndex(y, height) * width * Image::kBytesPerPixel];
        for (size_t x = 0; x < halfWidth; ++x, out += Image::kBytesPerPixel) {
            const uint8_t* in = row + sourceIndex(x, width) * Image::kBytesPerPixel;
            const uint32_t a = load(in), b = load(in + right), c = load(in + below), d = load(in + below + right);
            store(out, averageLanes(a, b, c, d) | averageLanes(a >> 8, b >> 8, c >> 8, d >> 8) << 8);
        }
    }
    return half;
}

}  // namespace engine
