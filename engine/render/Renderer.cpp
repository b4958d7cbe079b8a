#include "engine/render/Renderer.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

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
        for (const int corner : {0, 1, 2, 2, 1, 3}) _list.indices.push_back(first + corner);
    }
}

void Renderer::drawTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                             const Affine& toWorld) {
    if (!wouldShow(paint) || indices.empty()) return;
    const uint16_t first = append(paint, vertices, indices.size(), toWorld);
    for (const uint16_t index : indices) _list.indices.push_back(first + index);
}

void Renderer::drawTriangles(const Paint& paint, std::span<const Vertex> vertices, const Affine& toWorld) {
    if (!wouldShow(paint)) return;
    inRuns(vertices, kMaxBatchVertices / 3 * 3, 0, [&](std::span<const Vertex> run) {
        const uint16_t first = append(paint, run, run.size(), toWorld);
        for (size_t i = 0; i < run.size(); ++i) _list.indices.push_back(first + i);
    });
}

void Renderer::drawTriangleStrip(const Paint& paint, std::span<const Vertex> vertices, const Affine& toWorld) {
    if (!wouldShow(paint)) return;
    inRuns(vertices, kMaxBatchVertices, 2, [&](std::span<const Vertex> run) {
        const size_t triangles = run.size() - 2;
        const uint16_t first = append(paint, run, triangles * 3, toWorld);
        for (size_t i = 0; i < triangles; ++i) {
            for (const int corner : {0, 1, 2}) _list.indices.push_back(first + i + corner);
        }
    });
}

void Renderer::mayDraw(Texture* texture) {
    if (_surveying && texture)
        _list.batches.push_back({texture, {}, _clip.state, _list.vertices.size(), _list.indices.size()});
}

bool Renderer::wouldShow(const Paint& paint) const {
    if (_surveying) return true;
    const bool needsColor = _clip.state.stencilMode == StencilMode::kTest;
    return !_clip.visible.isEmpty() && !(needsColor && paint.tint == kNothing);
}

uint16_t Renderer::append(const Paint& paint, std::span<const Vertex> vertices, size_t indexCount,
                          const Affine& toWorld) {
    const size_t start = _list.vertices.size();
    // Nothing drawn above a cover joins a batch below it.
    const auto suits = [&](const Batch& batch) {
        return _list.batches.size() > _list.coveredBatches && batch.texture.get() == paint.texture &&
               batch.blend == paint.blend && batch.clip == _clip.state &&
               start + vertices.size() - batch.firstVertex <= kMaxBatchVertices;
    };
    if (_list.batches.empty() || !suits(_list.batches.back())) {
        _list.batches.push_back({paint.texture, paint.blend, _clip.state, start, _list.indices.size()});
    }
    Batch& batch = _list.batches.back();
    batch.indexCount += indexCount;

    const bool tinted = paint.tint != kNoTint;
    for (const Vertex& vertex : vertices) {
        const Color4B color = tinted ? modulate(vertex.color, paint.tint) : vertex.color;
        _list.vertices.push_back({toWorld.apply(vertex.position), color, vertex.uv});
    }
    return uint16_t(start - batch.firstVertex);
}

void Renderer::pushScissor(const Rect& rect, const Affine& toWorld) {
    _outerClips.push_back(_clip);
    _clip.visible = _clip.visible.intersection(toWorld.apply(rect));
    if (_clip.visible.isEmpty()) return;

    const Vec2 scale = getPixelScale();
    const auto toPixels = [](float length, float pixelsPerUnit) { return int(std::lround(length * pixelsPerUnit)); };
    const int left = toPixels(_clip.visible.minX(), scale.x);
    const int bottom = toPixels(_clip.visible.minY(), scale.y);
    _clip.state.scissor = {_list.viewport.x + left, _list.viewport.y + bottom,
                           toPixels(_clip.visible.maxX(), scale.x) - left,
                           toPixels(_clip.visible.maxY(), scale.y) - bottom};
}

void Renderer::popScissor() {
    popClip();
}

void Renderer::pushStencil(const std::function<void()>& drawStencil, bool inverted, float alphaThreshold) {
    _outerClips.push_back(_clip);
    _clip.raised = {};
    // A clip that is itself part of a stencil lends that stencil the shape of its children, unclipped.
    if (_clip.state.stencilMode != StencilMode::kTest) return;

    const int depth = _clip.state.depth;
    if (inverted) fillStencil(_clip.visible, StencilMode::kRaise, depth);

    const size_t firstVertex = _list.vertices.size();
    _clip.state.stencilMode = inverted ? StencilMode::kLower : StencilMode::kRaise;
    _clip.state.depth = inverted ? depth + 1 : depth;
    _clip.state.alphaThreshold = alphaThreshold < 1 ? alphaThreshold : -1;
    drawStencil();

    _clip.raised = inverted ? _clip.visible : boundsOf(std::span(_list.vertices).subspan(firstVertex));
    _clip.visible = _clip.visible.intersection(_clip.raised);
    _clip.state = {.scissor = _clip.state.scissor, .depth = uint8_t(depth + 1)};
}

void Renderer::popStencil() {
    const Rect raised = _clip.raised;
    popClip();
    fillStencil(raised, StencilMode::kLower, _clip.state.depth + 1);
}

void Renderer::fillStencil(const Rect& area, StencilMode mode, int depth) {
    if (area.isEmpty()) return;
    const ClipState before = _clip.state;
    _clip.state = {.scissor = before.scissor, .stencilMode = mode, .depth = uint8_t(depth)};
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
    return getPixelScale().y;
}

Vec2 Renderer::snapToPixel(Vec2 world) const {
    const Vec2 scale = getPixelScale();
    return {std::round(world.x * scale.x) / scale.x, std::round(world.y * scale.y) / scale.y};
}

}  // namespace engine
