/*
 * Turns draw calls into one list of world-space vertices, 16-bit indices and batches, to be played
 * later. The draw methods drop what wouldShow rules out, then append finds or opens a batch for
 * the present clip and its caller adds the indices. Clips form a stack: a push saves the whole
 * clip and a pop restores it, so the two must pair and nest. A stencil is recorded in the same
 * list, as batches that raise it before the content and lower it afterwards.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Indices have 16 bits and count from their batch's first vertex, so 65535 is the last vertex they
// can reach.
constexpr size_t kMaxBatchVertices = 1 << 16;
constexpr Color4B kNoTint;
constexpr Color4B kNothing{0, 0, 0, 0};

Rect boundsOf(std::span<const Vertex> vertices) {
    Rect bounds = vertices.empty() ? Rect() : Rect(vertices.front().position, {});
    for (const Vertex& vertex : vertices) bounds = bounds.united({vertex.position, {}});
    return bounds;
}

/// Hands over `items` in runs of at most `most`, each starting `overlap` items before the end of the last.
template <class T>
void inRuns(std::span<const T> items, size_t most, size_t overlap, auto take) {
    // The test gives each run more than `overlap` items. A strip of 65537 vertices is handed over
    // from 0 and from 65534, the second run having 3; a strip of 2 gives no run, so the strip's
    // count less 2 cannot wrap around.
    for (size_t first = 0; first + overlap < items.size(); first += most - overlap) {
        take(items.subspan(first, std::min(most, items.size() - first)));
    }
}

}  // namespace

Paint Paint::of(const Node& node, Texture* texture, BlendFunc blend) {
    return {texture, premultiply({node.getDisplayedColor(), node.getDisplayedOpacity()}), blend};
}

void Renderer::begin(Size worldSize, const PixelRect& viewport) {
    clear();
    _list.worldSize = worldSize;
    _list.viewport = viewport;
    // clear leaves the present clip alone, so it is set anew here: the whole viewport in pixels,
    // and the same area in world units.
    _clip = {.state = {.scissor = viewport}, .visible = {{}, worldSize}};
}

void Renderer::clear() {
    _list.vertices.clear();
    _list.indices.clear();
    _list.batches.clear();
    _list.coveredBatches = 0;
    _outerClips.clear();
}

void Renderer::drawQuads(const Paint& paint, std::span<const Quad> quads, const Affine& toWorld) {
    if (!wouldShow(paint)) return;
    for (const Quad& quad : quads) {
        const Vertex corners[] = {quad.bottomLeft, quad.bottomRight, quad.topLeft, quad.topRight};
        const uint16_t first = append(paint, corners, 6, toWorld);
        // Two triangles that share the edge from bottom right to top left. hideUnderCover steps
        // through a batch by these six indices, and isCover takes corners 0 and 3 as opposite
        // ones.
        for (const int corner : {0, 1, 2, 2, 1, 3}) _list.indices.push_back(first + corner);
    }
}

void Renderer::drawTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                             const Affine& toWorld) {
    if (!wouldShow(paint) || indices.empty()) return;
    const uint16_t first = append(paint, vertices, indices.size(), toWorld);
    // The caller's indices count from its own first vertex; adding `first` makes them count from
    // the batch's.
    for (const uint16_t index : indices) _list.indices.push_back(first + index);
}

void Renderer::drawTriangles(const Paint& paint, std::span<const Vertex> vertices, const Affine& toWorld) {
    if (!wouldShow(paint)) return;
    // 65535, the greatest multiple of three within the limit, so that no triangle is split between
    // two runs.
    inRuns(vertices, kMaxBatchVertices / 3 * 3, 0, [&](std::span<const Vertex> run) {
        const uint16_t first = append(paint, run, run.size(), toWorld);
        for (size_t i = 0; i < run.size(); ++i) _list.indices.push_back(first + i);
    });
}

void Renderer::drawTriangleStrip(const Paint& paint, std::span<const Vertex> vertices, const Affine& toWorld) {
    if (!wouldShow(paint)) return;
    inRuns(vertices, kMaxBatchVertices, 2, [&](std::span<const Vertex> run) {
        // Five vertices make the triangles 0 1 2, 1 2 3 and 2 3 4. Neighbouring runs share two
        // vertices, which keeps the strip unbroken where it is cut.
        const size_t triangles = run.size() - 2;
        const uint16_t first = append(paint, run, triangles * 3, toWorld);
        for (size_t i = 0; i < triangles; ++i) {
            for (const int corner : {0, 1, 2}) _list.indices.push_back(first + i + corner);
        }
    });
}

void Renderer::mayDraw(Texture* texture) {
    // A batch without indices, there only to name the texture.
    if (_surveying && texture)
        _list.batches.push_back({texture, {}, _clip.state, _list.vertices.size(), _list.indices.size()});
}

bool Renderer::wouldShow(const Paint& paint) const {
    if (_surveying) return true;
    // While a stencil is drawn even a transparent tint counts, because the shape is wanted and not
    // the colour.
    const bool needsColor = _clip.state.stencilMode == StencilMode::kTest;
    return !_clip.visible.isEmpty() && !(needsColor && paint.tint == kNothing);
}

uint16_t Renderer::append(const Paint& paint, std::span<const Vertex> vertices, size_t indexCount,
                          const Affine& toWorld) {
    const size_t start = _list.vertices.size();
    // Nothing drawn above a cover joins a batch below it.
    const auto suits = [&](const Batch& batch) {
        // The limit is tested on the batch as it would be after joining: 60000 vertices and 6000
        // more pass 65536, so a new batch begins.
        return _list.batches.size() > _list.coveredBatches && batch.texture.get() == paint.texture &&
               batch.blend == paint.blend && batch.clip == _clip.state &&
               start + vertices.size() - batch.firstVertex <= kMaxBatchVertices;
    };
    if (_list.batches.empty() || !suits(_list.batches.back())) {
        _list.batches.push_back({paint.texture, paint.blend, _clip.state, start, _list.indices.size()});
    }
    Batch& batch = _list.batches.back();
    // The caller must now push exactly this many indices, since the next batch takes its first
    // index from the length of the list.
    batch.indexCount += indexCount;

    const bool tinted = paint.tint != kNoTint;
    for (const Vertex& vertex : vertices) {
        const Color4B color = tinted ? modulate(vertex.color, paint.tint) : vertex.color;
        // Moved into the world here, so that nodes with different transforms can share a batch.
        _list.vertices.push_back({toWorld.apply(vertex.position), color, vertex.uv});
    }
    return uint16_t(start - batch.firstVertex);
}

void Renderer::pushScissor(const Rect& rect, const Affine& toWorld) {
    _outerClips.push_back(_clip);
    _clip.visible = _clip.visible.intersection(toWorld.apply(rect));
    // The scissor may stay as it was: outside a survey, wouldShow turns drawing away by the empty
    // visible area.
    if (_clip.visible.isEmpty()) return;

    const Vec2 scale = getPixelScale();
    const auto toPixels = [](float length, float pixelsPerUnit) { return int(std::lround(length * pixelsPerUnit)); };
    const int left = toPixels(_clip.visible.minX(), scale.x);
    const int bottom = toPixels(_clip.visible.minY(), scale.y);
    // Each edge is rounded by itself and the size is taken between them, so boxes that touch in
    // the world touch in pixels: at a scale of 1.5, 1 to 3 becomes 2 to 5, and a neighbour from 3
    // starts at 5.
    _clip.state.scissor = {_list.viewport.x + left, _list.viewport.y + bottom,
                           toPixels(_clip.visible.maxX(), scale.x) - left,
                           toPixels(_clip.visible.maxY(), scale.y) - bottom};
}

void Renderer::popScissor() {
    popClip();
}

void Renderer::pushStencil(const std::function<void()>& drawStencil, bool inverted, float alphaThreshold,
                           const Rect& solidArea) {
    _outerClips.push_back(_clip);
    // The clip is still a copy of the outer one. Reset before the early return, these fields make
    // popStencil lower nothing and hide nothing for a clip that raised nothing.
    _clip.raised = {};
    _clip.raiseBatch = _clip.firstContent = kNoBatch;
    // A clip that is itself part of a stencil lends that stencil the shape of its children, unclipped.
    if (_clip.state.stencilMode != StencilMode::kTest) return;

    const int depth = _clip.state.depth;
    const bool alone = inverted && depth == 0 && _clip.state.scissor == _list.viewport && !_surveying;
    const size_t raiseBatch = _list.batches.size();
    // Inverted, the whole visible area goes up a level first, and the stencil's drawing then
    // lowers its own shape again.
    if (inverted) fillStencil(_clip.visible, StencilMode::kRaise, depth);
    // False when the fill had no area or joined an earlier batch; `raiseBatch` would then not be
    // the index of the fill.
    const bool raisedApart = _list.batches.size() == raiseBatch + 1;
    // A clip inside another's hole keeps that one, which hides all that it draws.
    if (inverted && _clip.state.hole.isEmpty() && !_surveying) {
        _clip.state.hole = pixelsWithin(solidArea.intersection(_clip.visible));
    }

    const size_t firstVertex = _list.vertices.size();
    _clip.state.stencilMode = inverted ? StencilMode::kLower : StencilMode::kRaise;
    _clip.state.depth = inverted ? depth + 1 : depth;
    // A threshold of 1 or more lets everything count, as -1 lies below every alpha.
    _clip.state.alphaThreshold = alphaThreshold < 1 ? alphaThreshold : -1;
    drawStencil();

    // The new vertices are already in the world, whatever transforms they were drawn with. If
    // there are none, the box is empty and a clip that is not inverted shows nothing.
    const Rect drawn = boundsOf(std::span(_list.vertices).subspan(firstVertex));
    _clip.raised = inverted ? _clip.visible : drawn;
    _clip.visible = _clip.visible.intersection(_clip.raised);
    // Back to testing, one level deeper, for the content that follows.
    _clip.state = {.scissor = _clip.state.scissor, .depth = uint8_t(depth + 1), .hole = _clip.state.hole};
    if (alone && raisedApart) {
        _clip.raiseBatch = raiseBatch;
        _clip.firstContent = _list.batches.size();
        _clip.stencilBounds = drawn;
    }
}

void Renderer::popStencil() {
    const Clip ended = _clip;
    popClip();
    // This comes before the lowering quad is added, which would otherwise pass for the first
    // content of a clip that drew none. The outer clip is back by now, so its depth plus 1 is the
    // level that the ended clip raised.
    hideUnderCover(ended);
    fillStencil(ended.raised, StencilMode::kLower, _clip.state.depth + 1);
}

void Renderer::hideUnderCover(const Clip& clip) {
    // Also catches `kNoBatch`, the greatest size_t.
    if (clip.firstContent >= _list.batches.size()) return;
    Batch& content = _list.batches[clip.firstContent];
    // With a source alpha of 1, either pair of factors writes the source and drops what was there.
    const bool replaces = content.blend.dst == BlendFactor::kOneMinusSrcAlpha &&
                          (content.blend.src == BlendFactor::kOne || content.blend.src == BlendFactor::kSrcAlpha);
    // Drawn by the clip itself, not inside a scissor or a clip of its content.
    const ClipState own{.scissor = _list.viewport, .depth = 1, .hole = content.clip.hole};
    if (content.texture || !replaces || content.clip != own) return;
    // The last cover of the batch hides the quads before it.
    std::optional<size_t> cover;
    for (size_t at = 0; at + 6 <= content.indexCount; at += 6) {
        if (isCover(content, at)) cover = at;
    }
    if (!cover) return;
    // A cover at 12 in a batch of 30 indices leaves 18. The vertices stay where they are, because
    // the indices count from the batch's first one.
    content.firstIndex += *cover;
    content.indexCount -= *cover;

    // Outside the stencil's shape the cover shows, and within it what was drawn before.
    const PixelRect seen = pixelsAround(clip.stencilBounds);
    // Stops short of the batch that raised the stencil, which has to keep its full area for the
    // content to pass the test.
    for (size_t index = 0; index < clip.raiseBatch; ++index) {
        PixelRect& scissor = _list.batches[index].clip.scissor;
        scissor = scissor.intersection(seen);
    }
}

bool Renderer::isCover(const Batch& batch, size_t at) const {
    const Vertex* corner = findUprightQuad(_list, batch, at);
    if (!corner) return false;
    const bool opaque = std::all_of(corner, corner + 4, [](const Vertex& vertex) { return vertex.color.a == 255; });
    const Rect box = Rect::between(corner[0].position, corner[3].position);
    return opaque && box.minX() <= 0 && box.minY() <= 0 && box.maxX() >= _list.worldSize.width &&
           box.maxY() >= _list.worldSize.height;
}

PixelRect Renderer::pixelsAround(const Rect& world) const {
    if (world.isEmpty()) return {};
    // Rounds outwards: at a scale of 2, 1.2 to 2.6 is 2.4 to 5.2, which becomes 2 to 6 and, with
    // the margin, 1 to 7.
    const Vec2 scale = getPixelScale();
    // A pixel more on each side, as for the stencil's own quads.
    const int left = int(std::floor(world.minX() * scale.x)) - 1;
    const int bottom = int(std::floor(world.minY() * scale.y)) - 1;
    const int right = int(std::ceil(world.maxX() * scale.x)) + 1;
    const int top = int(std::ceil(world.maxY() * scale.y)) + 1;
    return {_list.viewport.x + left, _list.viewport.y + bottom, right - left, top - bottom};
}

PixelRect Renderer::pixelsWithin(const Rect& world) const {
    if (world.isEmpty()) return {};
    const Vec2 scale = getPixelScale();
    // Rounds inwards: at a scale of 2, 1.2 to 2.6 becomes 3 to 5. A box that holds no whole pixel,
    // such as 2.2 to 2.8 in pixels, ends up with its right before its left and counts as empty.
    const int left = int(std::ceil(world.minX() * scale.x));
    const int bottom = int(std::ceil(world.minY() * scale.y));
    const int right = int(std::floor(world.maxX() * scale.x));
    const int top = int(std::floor(world.maxY() * scale.y));
    if (right <= left || top <= bottom) return {};
    return {_list.viewport.x + left, _list.viewport.y + bottom, right - left, top - bottom};
}

void Renderer::fillStencil(const Rect& area, StencilMode mode, int depth) {
    if (area.isEmpty()) return;
    // The state is changed for this one quad and put back after it; only the scissor and the hole
    // carry over.
    const ClipState before = _clip.state;
    _clip.state = {.scissor = before.scissor, .stencilMode = mode, .depth = uint8_t(depth), .hole = before.hole};
    // A pixel more on each side, so that rounding cannot leave an edge of the stencil behind.
    const float margin = 1 / getPixelDensity();
    drawQuad({}, Quad::make(area.grown(margin, margin), {}), {});
    _clip.state = before;
}

void Renderer::popClip() {
    _clip = _outerClips.back();
    _outerClips.pop_back();
}

bool Renderer::isVisible(const Rect& rect, const Affine& toWorld) const {
    return _surveying || toWorld.apply(rect).intersects(_clip.visible);
}

Vec2 Renderer::getPixelScale() const {
    return {_list.viewport.width / _list.worldSize.width, _list.viewport.height / _list.worldSize.height};
}

float Renderer::getPixelDensity() const {
    // The vertical scale stands for both axes.
    return getPixelScale().y;
}

Vec2 Renderer::snapToPixel(Vec2 world) const {
    // At a scale of 2, 1.3 becomes 2.6, is rounded to 3 and comes back as 1.5.
    const Vec2 scale = getPixelScale();
    return {std::round(world.x * scale.x) / scale.x, std::round(world.y * scale.y) / scale.y};
}

}  // namespace engine
