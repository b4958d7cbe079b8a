#pragma once

#include <span>
#include <vector>

#include "engine/text/TextAlignment.h"
#include "engine/text/TextStyle.h"

namespace engine {

/// Where every glyph of a text goes, in design pixels from its top left corner with y up (so lines have negative y).
struct TextLayout {
    struct Options {
        /// 0 ends lines at line feeds alone.
        float wrapWidth = 0;
        /// What lines are aligned in; 0 is the widest line.
        float boxWidth = 0;
        TextHAlignment alignment = TextHAlignment::kLeft;
        /// 0 is that of the tallest font on each line.
        float lineHeight = 0;
        float lineSpacing = 0;
    };

    struct Glyph {
        /// Null for a line feed.
        Font* font;
        uint32_t id;
        size_t span;
        /// Where its first character starts, counting through all the spans.
        size_t byteOffset;
        /// The pen's place on the line, and how far it then moves.
        float x, advance;
        Vec2 offset;
    };

    struct Line {
        size_t firstGlyph = 0, endGlyph = 0;
        /// Without the blanks at which it was wrapped.
        Rect box;
        float baseline = 0;
    };

    /// There is always a line, also for an empty text.
    static TextLayout make(std::span<const TextSpan> spans, const Options& options);

    std::span<const Glyph> glyphsOf(const Line& line) const {
        return std::span(glyphs).subspan(line.firstGlyph, line.endGlyph - line.firstGlyph);
    }
    /// A box of no width before the glyph that starts at this byte, or after the last.
    Rect getCaretRect(size_t byteOffset) const;
    size_t getByteOffsetAt(Vec2 point) const;
    /// Null when the point is on no glyph.
    const Glyph* getGlyphAt(Vec2 point) const;

    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    /// The widest line by the height of them all.
    Size size;
    size_t byteCount = 0;
    /// Some word was wider than a line and had to be cut.
    bool cutsWord = false;
};

}  // namespace engine
