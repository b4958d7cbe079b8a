#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// What a PNG, JPEG or WebP file says of itself, read without decoding a pixel.
struct ImageHeader {
    int width = 0;
    int height = 0;
    /// Pixels per design pixel, from the PNG text "density" or the JPEG comment "density=N". Print resolutions are
    /// ignored on purpose: photos and downloads carry arbitrary ones.
    float density = 1;

    /// Nothing for another format, a file that is cut short, or a size that no texture could hold.
    static std::optional<ImageHeader> read(std::string_view encoded);
};

}  // namespace engine
