/*
 * Finds a picture's size and density by walking the bytes of its container. The leading signature
 * picks a parser, and the size that it returns must then pass the limits on sides and pixels. The
 * PNG and JPEG walkers step from block to block and give a header only once they find an end
 * marker; the WebP one compares the length that the file declares with what is there.
 */
#include "engine/render/ImageHeader.h"

#include <charconv>
#include <cstdint>

namespace engine {
namespace {

using namespace std::string_view_literals;

// Room for any photo, and a bound on what a hostile download can make us allocate.
constexpr int kMaxSide = 16384;
constexpr int64_t kMaxPixels = 64 << 20;
constexpr float kMaxDensity = 8;

/// Bytes past the end read as zero.
uint32_t byteAt(std::string_view data, size_t at) {
    // Through uint8_t, as a signed char of 0xFF would widen to 0xFFFFFFFF.
    return at < data.size() ? uint8_t(data[at]) : 0;
}

uint32_t bigEndian(std::string_view data, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | byteAt(data, at + i);
    return value;
}

uint32_t littleEndian(std::string_view data, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= byteAt(data, at + i) << 8 * i;
    return value;
}

void readDensity(std::string_view text, std::string_view prefix, ImageHeader& header) {
    if (!text.starts_with(prefix)) return;
    float density = 0;
    std::from_chars(text.data() + prefix.size(), text.data() + text.size(), density);
    // Text without a number leaves 0, which is below 1/8 and so ignored.
    if (density >= 1 / kMaxDensity && density <= kMaxDensity) header.density = density;
}

std::optional<ImageHeader> readPng(std::string_view data) {
    constexpr size_t kChunkFrame = 12;  // length, type and checksum
    // The first chunk follows the 8-byte signature, and its data starts after 4 bytes of length
    // and 4 of type, at 16.
    ImageHeader header{int(bigEndian(data, 16, 4)), int(bigEndian(data, 20, 4))};
    for (size_t at = 8; at + kChunkFrame <= data.size();) {
        const size_t length = bigEndian(data, at, 4);
        const std::string_view type = data.substr(at + 4, 4);
        if (type == "IEND") return header;
        // The sv suffix keeps the zero byte that ends the keyword as part of the prefix.
        if (type == "tEXt") readDensity(data.substr(at + 8, length), "density\0"sv, header);
        at += kChunkFrame + length;
    }
    return {};
}

std::optional<ImageHeader> readJpeg(std::string_view data) {
    constexpr uint32_t kFill = 0xFF, kComment = 0xFE, kStartOfScan = 0xDA;
    constexpr uint32_t kBaselineFrame = 0xC0, kProgressiveFrame = 0xC2;
    ImageHeader header;
    for (size_t at = 2; at + 4 <= data.size() && byteAt(data, at) == 0xFF;) {
        const uint32_t marker = byteAt(data, at + 1);
        const size_t length = bigEndian(data, at + 2, 2);
        if (marker == kStartOfScan) {
            // An end marker before the scan may be that of an embedded thumbnail, so it does not
            // count.
            const size_t endOfImage = data.rfind("\xFF\xD9");
            return endOfImage != data.npos && endOfImage > at ? std::optional(header) : std::nullopt;
        }
        if (marker == kComment) readDensity(data.substr(at + 4, length - 2), "density=", header);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            header.height = int(bigEndian(data, at + 5, 2));
            header.width = int(bigEndian(data, at + 7, 2));
        }
        // The length counts its own two bytes but not the marker's: a length of 16 moves on by 18.
        // A fill byte is passed over alone, as the marker may start at the next.
        at += marker == kFill ? 1 : 2 + length;
    }
    return {};
}

std::optional<ImageHeader> readWebp(std::string_view data) {
    constexpr uint32_t kSideMask = 0x3FFF;
    if (data.size() < 16 || data.substr(8, 4) != "WEBP" || data.size() - 8 < littleEndian(data, 4, 4)) return {};
    const std::string_view type = data.substr(12, 4);
    if (type == "VP8X") return ImageHeader{int(littleEndian(data, 24, 3)) + 1, int(littleEndian(data, 27, 3)) + 1};
    if (type == "VP8 ") {
        return ImageHeader{int(littleEndian(data, 26, 2) & kSideMask), int(littleEndian(data, 28, 2) & kSideMask)};
    }
    if (type == "VP8L") {
        // Two 14-bit fields, each holding a side less one: 299 in the low bits is a width of 300.
        const uint32_t sides = littleEndian(data, 21, 4);
        return ImageHeader{int(sides & kSideMask) + 1, int(sides >> 14 & kSideMask) + 1};
    }
    return {};
}

}  // namespace

std::optional<ImageHeader> ImageHeader::read(std::string_view encoded) {
    std::optional<ImageHeader> header;
    if (encoded.starts_with("\x89PNG\r\n\x1A\n")) header = readPng(encoded);
    if (encoded.starts_with("\xFF\xD8")) header = readJpeg(encoded);
    if (encoded.starts_with("RIFF")) header = readWebp(encoded);

    const auto isSane = [](int side) { return side > 0 && side <= kMaxSide; };
    if (!header || !isSane(header->width) || !isSane(header->height)) return {};
    // 8192 by 8192 just passes; 16384 by 8192 does not, though each side alone would.
    return int64_t(header->width) * header->height <= kMaxPixels ? header : std::nullopt;
}

}  // namespace engine
