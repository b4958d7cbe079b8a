#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/PixelRect.h"

namespace engine {

/// Decoded pixels: RGBA bytes with straight alpha, top row first. A plain value, usable on any thread.
class Image {
public:
    static constexpr int kBytesPerPixel = 4;

    Image() = default;
    /// Transparent black.
    Image(int width, int height, float density = 1);
    Image(const Image&) = default;
    Image(Image&&) = default;
    Image& operator=(const Image&) = default;
    Image& operator=(Image&&) = default;
    virtual ~Image() = default;

    /// Reads a PNG, JPEG or WebP file through the search paths. The content tells the format, not the name.
    virtual bool initWithImageFile(const std::string& path);
    bool initWithImageData(std::string_view encoded);

    /// JPEG (over white) when the name ends in ".jpg" or ".jpeg", else PNG.
    bool saveToFile(const std::string& path) const;
    /// The bytes of a file; empty on failure.
    std::string encodePng() const;
    std::string encodeJpeg(int quality = 92) const;

    bool isEmpty() const { return _pixels.empty(); }
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    /// Pixels per design pixel: 1 unless the file declares more (see ImageHeader).
    float getDensity() const { return _density; }

    std::span<const uint8_t> getData() const { return _pixels; }
    std::span<uint8_t> getData() { return _pixels; }
    Color4B getPixel(int x, int y) const;
    void setPixel(int x, int y, Color4B color);

    /// Keeps only the part of the picture inside `area`.
    void crop(const PixelRect& area);

private:
    size_t offsetOf(int x, int y) const { return (static_cast<size_t>(y) * _width + x) * kBytesPerPixel; }

    int _width = 0;
    int _height = 0;
    float _density = 1;
    std::vector<uint8_t> _pixels;
};

/// The picture library keeps the text of a failed decode for each thread, and frees it only for the threads that it
/// started itself: a thread of ours that decodes calls this as it ends.
void endDecodingThread();

}  // namespace engine
