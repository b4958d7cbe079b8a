#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// Text must still fit a width that was worked out from its own.
constexpr float kWrapSlack = 0.01f;

bool isHangul(char32_t character) {
    return character >= U'가' && character <= U'힣';
}

/// For each character, whether a line may end after it.
std::vector<bool> findBreaks(const std::u32string& text) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    const std::vector<utf32_t> characters(text.begin(), text.end());
    std::vector<char> kinds(text.size());
    set_linebreaks_utf32(characters.data(), characters.size(), nullptr, kinds.data());

    std::vector<bool> breaks(text.size());
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        // Unicode lets Korean break between any two syllables, but it reads better broken at its blanks.
        breaks[i] = kinds[i] != LINEBREAK_NOBREAK && !(isHangul(text[i]) && isHangul(text[i + 1]));
    }
    return breaks;
}

class Typesetter {
public:
    Typesetter(std::span<const TextSpan> spans, const TextLayout::Options& options)
        : _spans(spans), _options(options) {}

    TextLayout run() {
        for (size_t span = 0; span < _spans.size(); ++span) shape(span);
        breakLines();
        align();
        return std::move(_layout);
    }

private:
    void shape(size_t span) {
        const auto& [text, style] = _spans[span];
        const size_t first = _characters.size();
        for (size_t at = 0; at < text.size();) {
            _byteOffsets.push_back(_layout.byteCount + at);
            const char32_t character = decodeUtf8(text, at);
            _characters.push_back(character < U' ' ? U' ' : character);
            _isLineFeed.push_back(character == U'\n');
        }
        _layout.byteCount += text.size();

        std::vector<ShapedGlyph> shaped;
        if (style.font && style.size > 0) style.font->shape(_characters, first, shaped);
        for (const ShapedGlyph& glyph : shaped) {
            const bool isLineFeed = _isLineFeed[glyph.character];
            _layout.glyphs.push_back({isLineFeed ? nullptr : glyph.font, glyph.id, span, _byteOffsets[glyph.character],
                                      0, isLineFeed ? 0 : glyph.advance * style.size, glyph.offset * style.size});
            _characterOfGlyph.push_back(glyph.character);
        }
    }

    bool isBlank(size_t glyph) const { return _characters[_characterOfGlyph[glyph]] == U' '; }
    bool startsCharacter(size_t glyph) const { return _characterOfGlyph[glyph] != _characterOfGlyph[glyph - 1]; }

    /// Where the line from `first` ends if `overflowing` is the first glyph that does not fit it.
    size_t findWrap(size_t first, size_t overflowing) {
        if (_breaks.empty()) _breaks = findBreaks(_characters);
        for (size_t glyph = overflowing; glyph > first; --glyph) {
            if (startsCharacter(glyph) && _breaks[_characterOfGlyph[glyph] - 1]) return glyph;
        }
        _layout.cutsWord = true;
        return overflowing;
    }

    /// One line's glyphs before they are placed. `wrapped` when the width ended it, not a line feed or the end.
    struct Cut {
        size_t first;
        size_t end;
        bool wrapped;
        bool trim;
    };

    void breakLines() {
        const auto& glyphs = _layout.glyphs;
        std::vector<Cut> cuts;
        size_t first = 0;
        float pen = 0;
        for (size_t i = 0; i < glyphs.size();) {
            pen += glyphs[i].advance;
            const bool overflows = _options.wrapWidth > 0 && pen > _options.wrapWidth + kWrapSlack && i > first &&
                                   !isBlank(i) && startsCharacter(i);
            if (!overflows && glyphs[i].font) {
                ++i;
                continue;
            }
            i = overflows ? findWrap(first, i) : i + 1;
            cuts.push_back({first, i, overflows, /*trim=*/true});
            first = i;
            pen = 0;
        }
        cuts.push_back({first, glyphs.size(), false, /*trim=*/_options.wrapWidth > 0 && pen > _options.wrapWidth});
        for (size_t line = 1; line < cuts.size(); ++line) {
            if (cuts[line - 1].wrapped && !cuts[line].wrapped) keepCompany(cuts[line - 1], cuts[line]);
        }
        for (const Cut& cut : cuts) addLine(cut.first, cut.end, cut.trim);
    }

    /// Whether a line may end before `glyph`, at a blank between words.
    bool breaksAtBlankBefore(size_t glyph) const {
        return startsCharacter(glyph) && _breaks[_characterOfGlyph[glyph] - 1] && isBlank(glyph - 1);
    }

    /// A paragraph whose last line would be one word takes the last word of the line before down with it, when the
    /// two fit the width: a word alone under a full line reads as left behind.
    void keepCompany(Cut& before, Cut& last) {
        if (last.first == last.end) return;
        for (size_t glyph = last.first + 1; glyph < last.end; ++glyph) {
            if (!isBlank(glyph) && breaksAtBlankBefore(glyph)) return;  // It holds more than one word.
        }
        size_t word = 0;  // Where the last word of the line before starts.
        for (size_t glyph = before.first + 1; glyph < before.end; ++glyph) {
            if (!isBlank(glyph) && breaksAtBlankBefore(glyph)) word = glyph;
        }
        if (word == 0) return;  // The line before is one word, too.
        float width = 0;
        float pen = 0;
        for (size_t i = word; i < last.end; ++i) {
            pen += _layout.glyphs[i].advance;
            if (!isBlank(i) && _layout.glyphs[i].font) width = pen;
        }
        if (width > _options.wrapWidth + kWrapSlack) return;
        before.end = last.first = word;
    }

    void addLine(size_t first, size_t end, bool trim) {
        FontMetrics tallest;
        const auto makeRoomFor = [&](const TextStyle& style) {
            const FontMetrics metrics = style.font ? style.font->getMetrics() : FontMetrics();
            tallest = {std::max(tallest.ascent, metrics.ascent * style.size),
                       std::max(tallest.descent, metrics.descent * style.size)};
        };
        if (first == end && !_spans.empty()) makeRoomFor(_spans.back().style);

        float pen = 0;
        float width = 0;
        for (size_t i = first; i < end; ++i) {
            TextLayout::Glyph& glyph = _layout.glyphs[i];
            makeRoomFor(_spans[glyph.span].style);
            glyph.x = std::exchange(pen, pen + glyph.advance);
            if (!trim || !isBlank(i)) width = pen;
        }

        const float ownHeight = tallest.ascent + tallest.descent;
        const float height = _options.lineHeight > 0 ? _options.lineHeight : ownHeight;
        const float top = _layout.lines.empty() ? 0 : _layout.lines.back().box.minY() - _options.lineSpacing;
        const float baseline = top - (height - ownHeight) / 2 - tallest.ascent;
        _layout.lines.push_back({first, end, {0, top - height, width, height}, baseline});
        _layout.size = {std::max(_layout.size.width, width), std::max(_layout.size.height, height - top)};
    }

    void align() {
        const float boxWidth = _options.boxWidth > 0 ? _options.boxWidth : _layout.size.width;
        for (TextLayout::Line& line : _layout.lines) {
            line.box.origin.x = (boxWidth - line.box.size.width) * shareBefore(_options.alignment);
            for (size_t i = line.firstGlyph; i < line.endGlyph; ++i) _layout.glyphs[i].x += line.box.origin.x;
        }
    }

    std::span<const TextSpan> _spans;
    const TextLayout::Options& _options;
    TextLayout _layout;

    /// Control characters are blanks here; fonts have no glyphs for them.
    std::u32string _characters;
    std::vector<bool> _isLineFeed;
    std::vector<size_t> _byteOffsets;
    /// Found only once a line overflows.
    std::vector<bool> _breaks;
    std::vector<size_t> _characterOfGlyph;
};

}  // namespace

TextLayout TextLayout::make(std::span<const TextSpan> spans, const Options& options) {
    return Typesetter(spans, options).run();
}

Rect TextLayout::getCaretRect(size_t byteOffset) const {
    for (const Line& line : lines) {
        for (const Glyph& glyph : glyphsOf(line)) {
            if (glyph.byteOffset >= byteOffset) return {glyph.x, line.box.minY(), 0, line.box.size.height};
        }
    }
    const Rect& last = lines.back().box;
    return {last.maxX(), last.minY(), 0, last.size.height};
}

size_t TextLayout::getByteOffsetAt(Vec2 point) const {
    const auto line =
        std::find_if(lines.begin(), lines.end() - 1, [&](const Line& line) { return point.y >= line.box.minY(); });
    for (const Glyph& glyph : glyphsOf(*line)) {
        if (point.x < glyph.x + glyph.advance / 2) return glyph.byteOffset;
    }
    return &*line == &lines.back() ? byteCount : glyphsOf(*line).back().byteOffset;
}

const TextLayout::Glyph* TextLayout::getGlyphAt(Vec2 point) const {
    for (const Line& line : lines) {
        if (!line.box.contains(point)) continue;
        for (const Glyph& glyph : glyphsOf(line)) {
            if (point.x <= glyph.x + glyph.advance) return &glyph;
        }
    }
    return nullptr;
}

}  // namespace engine
