/*
 * Loads a run of ready-made, successively halved picture levels from a file. `keep` works out
 * which levels are wanted, and `read` takes such a range, checks the header against the picture it
 * is asked for, and returns all of the range or nothing. The header is followed by the pixels of
 * each level, largest first and without gaps.
 */
#include "engine/render/BakedLevels.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

constexpr size_t kHeaderBytes = sizeof BakedLevels::kMagic + 4 * sizeof(uint32_t);

/// The size of the next level, as `halve` makes it.
void halveSize(int& width, int& height) {
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
}

uint32_t littleEndian(const uint8_t* bytes) {
    // The top byte is widened before its shift, which could otherwise reach the sign bit of an
    // int.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t(bytes[3]) << 24;
}

}  // namespace

BakedLevels::Range BakedLevels::keep(int width, int height, int leaveOut, int halvings) {
    // The picture threads halve until a level is a single pixel, and drop each of the finest as the next exists.
    int made = 0;
    while (made < halvings && (width > 1 || height > 1)) {
        halveSize(width, height);
        ++made;
    }
    // At least the smallest level stays. An 8x2 picture with 5 halvings shrinks to 4x1, 2x1 and
    // 1x1, so `made` is 3; leaving out 1 gives the range {1, 3}.
    const int dropped = std::min(leaveOut, made);
    return {dropped, made + 1 - dropped};
}

std::optional<std::vector<Image>> BakedLevels::read(const std::string& path, int width, int height, float density,
                                                    Range range) {
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return {};
    uint8_t header[kHeaderBytes];
    if (std::fread(header, 1, sizeof header, file.get()) != sizeof header) return {};
    if (std::memcmp(header, kMagic, sizeof kMagic) != 0) return {};
    const uint8_t* fields = header + sizeof kMagic;
    const uint32_t levelCount = littleEndian(fields + 8);
    float bakedDensity = 0;
    const uint32_t densityBits = littleEndian(fields + 12);
    std::memcpy(&bakedDensity, &densityBits, sizeof bakedDensity);
    // The 64-bit comparisons keep a huge stored size from matching a negative argument, and the
    // sum from overflowing.
    if (int64_t(littleEndian(fields)) != width || int64_t(littleEndian(fields + 4)) != height ||
        bakedDensity != density || range.first < 0 || range.count < 1 ||
        int64_t(range.first) + range.count > levelCount) {
        return {};
    }

    long offset = kHeaderBytes;
    float levelDensity = density;
    for (int level = 0; level < range.first; ++level) {
        // Skipping two levels of an 8x8 picture passes over 64 + 16 pixels.
        offset += long(width) * height * Image::kBytesPerPixel;
        halveSize(width, height);
        levelDensity /= 2;
    }
    if (std::fseek(file.get(), offset, SEEK_SET) != 0) return {};
    std::vector<Image> levels;
    for (int level = 0; level < range.count; ++level) {
        Image& image = levels.emplace_back(width, height, levelDensity);
        const std::span<uint8_t> bytes = image.getData();
        // A file that ends early discards the levels already read too.
        if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return {};
        halveSize(width, height);
        levelDensity /= 2;
    }
    return levels;
}

}  // namespace engine
