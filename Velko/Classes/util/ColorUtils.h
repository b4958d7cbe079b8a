#pragma once

#include <string_view>

#include "engine/core/Color.h"

namespace orrin {

/// Reads "#RGB", "#RRGGBB" or "#AARRGGBB". Any other text is opaque white.
engine::Color4B toColor4B(std::string_view text);

/// From sRGB to CIELAB: the result's r, g and b hold L, a and b. Alpha passes through.
engine::Color4F rgb2lab(const engine::Color4F& color);

}  // namespace orrin
