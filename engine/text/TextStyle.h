#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Font;

/// Lengths are design pixels. An effect of no width or no alpha is off.
struct TextStyle {
    /// Null sets nothing.
    Font* font = nullptr;
    float size = 12;
    Color4B color;
    float outlineWidth = 0;
    Color4B outlineColor = kBlack;
    Vec2 shadowOffset;
    Color4B shadowColor{kBlack, 0};
    float underlineWidth = 0;
    Color4B underlineColor;

    /// Underlines in the text's colour, as thick as suits its size.
    void underline() {
        underlineWidth = size / 16;
        underlineColor = color;
    }
};

struct TextSpan {
    /// UTF-8.
    std::string text;
    TextStyle style;
};

}  // namespace engine
