#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class Font;

/// In ems; both are positive, and together they are the height of a line.
struct FontMetrics {
    float ascent = 0;
    float descent = 0;
};

/// In ems.
struct ShapedGlyph {
    /// Another font than the one that was asked, for a character that it lacks.
    Font* font = nullptr;
    uint32_t id = 0;
    /// Index of its first character in the text.
    size_t character = 0;
    float advance = 0;
    Vec2 offset;
};

/// In the pixels that the glyph will be drawn at.
struct GlyphRequest {
    uint32_t id = 0;
    float emSize = 0;
    /// Above 0 asks for the glyph's shape grown by this much.
    float outline = 0;
    /// How far past a whole pixel the pen stands.
    float shift = 0;

    bool operator==(const GlyphRequest&) const = default;
};

struct GlyphImage {
    /// Null for a glyph without ink.
    RefPtr<Texture> texture;
    /// In pixels from the pen, y up.
    Rect box;
    Rect uv;
};

/// Shaping needs no size and no pixels, so text measures the same on every screen.
class Font {
public:
    virtual ~Font() = default;

    virtual FontMetrics getMetrics() const = 0;
    /// Appends the glyphs of the characters of `text` from `first` on.
    virtual void shape(std::u32string_view text, size_t first, std::vector<ShapedGlyph>& glyphs) = 0;
    virtual GlyphImage getImage(const GlyphRequest& request) = 0;
    /// The em in design pixels, for a font that was drawn at one size; else 0.
    virtual float getOwnSize() const { return 0; }
};

}  // namespace engine
