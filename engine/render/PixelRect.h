#pragma once

#include <algorithm>

namespace engine {

/// Whole pixels, counted from the top left corner of an image or the bottom left corner of a framebuffer.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    /// Empty, with no pixels, where the two do not meet.
    PixelRect intersection(const PixelRect& other) const {
        const int left = std::max(x, other.x);
        const int bottom = std::max(y, other.y);
        const int right = std::min(x + width, other.x + other.width);
        const int top = std::min(y + height, other.y + other.height);
        return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
    }
};

}  // namespace engine
