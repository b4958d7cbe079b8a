#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/text/Font.h"

namespace engine {

/// A font of ready-drawn pictures, described by a text ".fnt" file. Its em is its line height, and characters that it
/// lacks are left out.
class BitmapFont : public Font {
public:
    /// Null when the file or one of its pages cannot be read.
    static std::unique_ptr<BitmapFont> open(const std::string& file);

    FontMetrics getMetrics() const override { return {_base / _lineHeight, 1 - _base / _lineHeight}; }
    void shape(std::u32string_view text, size_t first, std::vector<ShapedGlyph>& glyphs) override;
    GlyphImage getImage(const GlyphRequest& request) override;
    float getOwnSize() const override { return _lineHeight / _pages.begin()->second->getDensity(); }

private:
    // Everything is in the texels of the pages.
    struct Character {
        int page;
        Rect rect;
        /// From the pen at the top of the line, y down.
        Vec2 offset;
        float advance;
    };

    float _lineHeight = 0;
    float _base = 0;
    std::map<int, RefPtr<Texture>> _pages;
    std::map<char32_t, Character> _characters;
    std::map<std::pair<char32_t, char32_t>, float> _kerning;
};

}  // namespace engine
