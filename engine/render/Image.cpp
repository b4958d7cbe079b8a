/*
 * Turns encoded pictures into RGBA rows and back, and edits those pixels. Decoding passes the
 * header check first, then goes through SDL_image under a lock, and replaces the image only once
 * all of it has succeeded. Both encoders hand their pixels and a saver to one helper, which takes
 * the same lock and collects the output in a string.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include "engine/io/Files.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/ImageLibrary.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The library loads its codecs on first use, and its surfaces share their pixel formats, so threads take turns at it.
std::mutex codecMutex;

/// Runs one of the library's savers on the image, with a string in place of a file. Empty without the library.
template <class Saver>
std::string encode(const Image& image, Saver save) {
    if (image.isEmpty()) return {};
    const ImageLibrary* library = ImageLibrary::get();
    if (!library) return {};
    const std::lock_guard lock(codecMutex);
    // Borrows the image's pixels without copying them. Declared after the lock, so it is freed
    // while the lock is still held.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                              const_cast<uint8_t*>(image.getData().data()), image.getWidth(), image.getHeight(), 32,
                              image.getWidth() * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string encoded;
    // Only the write callback is set, which appends to `encoded`. The savers are passed 0 as their
    // free flag, so they leave this stack object alone.
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &encoded;
    sink.write = [](SDL_RWops* self, const void* bytes, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
        return count;
    };
    return surface && save(*library, surface.get(), &sink) == 0 ? encoded : std::string();
}

}  // namespace

// Negative sides become 0. The sides are members declared before the pixels, so they are set when
// the byte count is taken: 3 by 2 gives offsetOf(0, 2) = 24.
Image::Image(int width, int height, float density)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _density(density), _pixels(offsetOf(0, _height)) {}

bool Image::initWithImageFile(const std::string& path) {
    return initWithImageData(files::readText(path));
}

bool Image::initWithImageData(std::string_view encoded) {
    const auto header = ImageHeader::read(encoded);
    if (!header) return false;
    const ImageLibrary* library = ImageLibrary::get();
    if (!library) return false;
    const std::lock_guard lock(codecMutex);
    Surface surface(library->loadRw(SDL_RWFromConstMem(encoded.data(), int(encoded.size())), SDL_TRUE),
                    SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    // Catches a failed decode or conversion too. The copy below takes its rows from the header's
    // size, so a surface of another size must not reach it.
    if (!surface || surface->w != header->width || surface->h != header->height) return false;

    *this = Image(header->width, header->height, header->density);
    // Row by row, since a surface's pitch may be more than the width times four.
    for (int y = 0; y < _height; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + size_t(y) * surface->pitch;
        std::memcpy(&_pixels[offsetOf(0, y)], row, offsetOf(_width, 0));
    }
    return true;
}

void endDecodingThread() {
    SDL_TLSCleanup();
}

bool Image::saveToFile(const std::string& path) const {
    const std::string extension = files::extension(path);
    const std::string encoded = extension == ".jpg" || extension == ".jpeg" ? encodeJpeg() : encodePng();
    // When encoding fails nothing is written, so a file already there keeps its content.
    return !encoded.empty() && files::write(path, encoded);
}

std::string Image::encodePng() const {
    return encode(*this, [](const ImageLibrary& library, SDL_Surface* surface, SDL_RWops* sink) {
        return library.savePngRw(surface, sink, 0);
    });
}

std::string Image::encodeJpeg(int quality) const {
    Image flat = *this;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const Color4B c = getPixel(x, y);
            // The white that shows through is 255 - alpha: at alpha 55 it adds 200.
            const auto overWhite = [&](uint8_t channel) { return uint8_t(modulate(channel, c.a) + 255 - c.a); };
            flat.setPixel(x, y, {overWhite(c.r), overWhite(c.g), overWhite(c.b), 255});
        }
    }
    return encode(flat, [=](const ImageLibrary& library, SDL_Surface* surface, SDL_RWops* sink) {
        return library.saveJpgRw(surface, sink, 0, quality);
    });
}

Color4B Image::getPixel(int x, int y) const {
    const uint8_t* pixel = &_pixels[offsetOf(x, y)];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Image::setPixel(int x, int y, Color4B color) {
    // Relies on Color4B holding r, g, b and a as bytes in that order.
    std::memcpy(&_pixels[offsetOf(x, y)], &color, kBytesPerPixel);
}

void Image::crop(const PixelRect& area) {
    const int left = std::max(area.x, 0);
    const int top = std::max(area.y, 0);
    // With x = -2 and width 5, columns 0 to 2 remain. An area beyond a picture 10 wide, as x = 12,
    // gives 10 - 12 = -2, which the constructor makes 0.
    Image part(std::min(area.x + area.width, _width) - left, std::min(area.y + area.height, _height) - top, _density);
    for (int y = 0; y < part._height && !part.isEmpty(); ++y) {
        std::memcpy(&part._pixels[part.offsetOf(0, y)], &_pixels[offsetOf(left, top + y)], offsetOf(part._width, 0));
    }
    *this = std::move(part);
}

}  // namespace engine
