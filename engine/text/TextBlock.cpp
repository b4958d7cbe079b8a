#include "engine/text/TextBlock.h"

#include "engine/text/Font.h"

namespace engine {
namespace {

/// Larger text is magnified from this em, in pixels.
constexpr float kLargestRaster = 256;
/// Below this em, in pixels, glyphs come in thirds of a pixel, since whole steps would space letters unevenly.
constexpr float kSubpixelLimit = 36;
constexpr float kSubpixelSteps = 3;
/// Ems from the baseline down to the top of an underline.
constexpr float kUnderlineDrop = 0.11f;

/// The scale to rasterise at for a node's scale. It moves in steps, so that a pulse or a pop-in does not make a set
/// of glyphs for every frame, and it errs on the large side, since shrinking blurs less than magnifying.
float toRasterStep(float scale) {
    constexpr float kStepsPerDoubling = 2, kMagnifyAllowance = 0.3f, kSmallest = 0.25f;
    const float step = std::ceil(std::log2(std::max(scale, kSmallest)) * kStepsPerDoubling - kMagnifyAllowance);
    return std::exp2(step / kStepsPerDoubling);
}

}  // namespace

void TextBlock::set(std::vector<TextSpan> spans, const TextLayout::Options& options) {
    _spans = std::move(spans);
    _layout = TextLayout::make(_spans, options);
    _largestSize = 0;
    for (const TextSpan& span : _spans) _largestSize = std::max(_largestSize, span.style.size);
    _rasterScale = 0;
}

std::vector<size_t> TextBlock::getLineStarts() const {
    std::vector<size_t> starts;
    for (const TextLayout::Line& line : _layout.lines) {
        // Only a last line after a line feed has no glyphs.
        starts.push_back(line.firstGlyph < line.endGlyph ? _layout.glyphs[line.firstGlyph].byteOffset
                                                         : _layout.byteCount);
    }
    return starts;
}

void TextBlock::draw(Renderer& renderer, Color4B tint, Affine toWorld) {
    if (_layout.glyphs.empty() || tint.a == 0) return;
    Rect bounds = _layout.lines.front().box;
    for (const TextLayout::Line& line : _layout.lines) bounds = bounds.united(line.box);
    if (!renderer.isVisible(bounds.grown(_largestSize, _largestSize), toWorld)) return;

    const float nodeScale = std::max(Vec2(toWorld.a, toWorld.b).length(), Vec2(toWorld.c, toWorld.d).length());
    const float rasterScale =
        std::min(renderer.getPixelDensity() * toRasterStep(nodeScale), kLargestRaster / _largestSize);
    if (rasterScale != _rasterScale) {
        _rasterScale = rasterScale;
        build();
    }

    // Text at rest has one texel to a pixel, and is only sharp when they line up.
    if (toWorld == Affine::translation({toWorld.tx, toWorld.ty})) {
        toWorld = Affine::translation(renderer.snapToPixel({toWorld.tx, toWorld.ty}));
    }
    const Affine rasterToWorld = toWorld * Affine::scaling(1 / _rasterScale, 1 / _rasterScale);
    for (const Run& run : _runs) renderer.drawQuads({run.texture, tint}, run.quads, rasterToWorld);
}

void TextBlock::build() {
    _runs.clear();
    // Layer by layer, so that no glyph's outline covers its neighbour.
    for (const Layer layer : {Layer::kShadow, Layer::kOutline, Layer::kFill}) {
        for (const TextLayout::Line& line : _layout.lines) {
            for (const TextLayout::Glyph& glyph : _layout.glyphsOf(line)) addGlyph(layer, glyph, line.baseline);
        }
    }
    for (const TextLayout::Line& line : _layout.lines) {
        for (const TextLayout::Glyph& glyph : _layout.glyphsOf(line)) addUnderline(glyph, line);
    }
}

void TextBlock::addGlyph(Layer layer, const TextLayout::Glyph& glyph, float baseline) {
    const TextStyle& style = _spans[glyph.span].style;
    const Color4B color = layer == Layer::kFill      ? style.color
                          : layer == Layer::kOutline ? style.outlineColor
                                                     : style.shadowColor;
    const float outline = layer == Layer::kFill ? 0 : style.outlineWidth;
    if (!glyph.font || color.a == 0 || (layer == Layer::kOutline && outline <= 0)) return;

    const float emSize = style.size * _rasterScale;
    const float steps = emSize < kSubpixelLimit ? kSubpixelSteps : 1;
    const Vec2 exact = (Vec2(glyph.x, baseline) + glyph.offset) * _rasterScale;
    const float stepped = std::round(exact.x * steps);
    Vec2 pen(std::floor(stepped / steps), std::round(exact.y));
    const float shift = (stepped - pen.x * steps) / steps;
    if (layer == Layer::kShadow) pen += style.shadowOffset * _rasterScale;

    const GlyphImage image = glyph.font->getImage({glyph.id, emSize, outline * _rasterScale, shift});
    if (image.texture) addQuad(image.texture, {pen + image.box.origin, image.box.size}, image.uv, color);
}

void TextBlock::addUnderline(const TextLayout::Glyph& glyph, const TextLayout::Line& line) {
    const TextStyle& style = _spans[glyph.span].style;
    const float right = std::min(glyph.x + glyph.advance, line.box.maxX());
    if (style.underlineWidth <= 0 || right <= glyph.x) return;
    const float top = std::round((line.baseline - style.size * kUnderlineDrop) * _rasterScale);
    const float thickness = std::max(std::round(style.underlineWidth * _rasterScale), 1.0f);
    const Vec2 from(std::round(glyph.x * _rasterScale), top - thickness);
    addQuad(nullptr, Rect::between(from, {std::round(right * _rasterScale), top}), {}, style.underlineColor);
}

void TextBlock::addQuad(Texture* texture, const Rect& box, const Rect& uv, Color4B color) {
    if (_runs.empty() || _runs.back().texture != texture) _runs.push_back({texture, {}});
    _runs.back().quads.push_back(Quad::make(box, uv, premultiply(color)));
}

}  // namespace engine
