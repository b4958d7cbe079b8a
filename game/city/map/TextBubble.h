#pragma once

#include <string>

#include "engine/render/Scale9Sprite.h"

namespace engine {
class Label;
}

/// Bold white text on a rounded ground that wraps it.
class TextBubble : public engine::Scale9Sprite {
public:
    /// `padding` is what the bubble adds to the text's width and height.
    bool init(const std::string& picture, float fontSize, engine::Size padding);

    /// A `wrapWidth` of 0 keeps the text on one line.
    void setText(const std::string& text, float wrapWidth);
    /// Where the tutorial speaks: centred, just below the top of the safe area.
    void hangFromTop();

private:
    engine::Label* _label = nullptr;
    engine::Size _padding;
};
