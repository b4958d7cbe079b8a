#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Styled text, laid out, and the quads that draw it. Glyphs are rasterised at the first draw, for the pixels that
/// they then cover, and again when that scale changes much.
class TextBlock {
public:
    void set(std::vector<TextSpan> spans, const TextLayout::Options& options);

    const std::vector<TextSpan>& getSpans() const { return _spans; }
    const TextLayout& getLayout() const { return _layout; }
    /// Of its largest span, in design pixels as set.
    float getLargestSize() const { return _largestSize; }
    /// Where each line as laid out starts, in bytes through all the spans.
    std::vector<size_t> getLineStarts() const;

    /// `toWorld` places the text's top left corner. `tint` is premultiplied.
    void draw(Renderer& renderer, Color4B tint, Affine toWorld);

private:
    enum class Layer { kShadow, kOutline, kFill };

    struct Run {
        RefPtr<Texture> texture;
        std::vector<Quad> quads;
    };

    void build();
    void addGlyph(Layer layer, const TextLayout::Glyph& glyph, float baseline);
    void addUnderline(const TextLayout::Glyph& glyph, const TextLayout::Line& line);
    /// `box` is in raster pixels.
    void addQuad(Texture* texture, const Rect& box, const Rect& uv, Color4B color);

    std::vector<TextSpan> _spans;
    TextLayout _layout;
    float _largestSize = 0;

    std::vector<Run> _runs;
    /// Raster pixels for each design pixel in `_runs`; 0 while they are out of date.
    float _rasterScale = 0;
};

}  // namespace engine
