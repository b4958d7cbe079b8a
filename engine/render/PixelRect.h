#pragma once

namespace engine {

/// Whole pixels, counted from the top left corner of an image or the bottom left corner of a framebuffer.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

}  // namespace engine
