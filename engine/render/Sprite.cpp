/*
 * Shows a sprite frame stretched over a node's box. Every way of giving the sprite a picture ends
 * in setSpriteFrame(SpriteFrame*), which stores the frame, marks the quads as outdated and takes a
 * new content size. The quads are laid out lazily: draw has the virtual buildQuads place them
 * unflipped, mirrors them, and prepares a second list without the picture's clear cells. Each draw
 * then picks one of the two lists, so a new blend function or transform needs no new layout.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {
namespace {

/// Appends the parts of `quad` that show anything of the picture: a quad for each run of cells along a row of them
/// that are not clear. Only an upright quad, evenly coloured and large enough to be worth it, is cut; others come
/// whole. Each part's edges are those of the whole quad or lie exactly on its neighbours', so no pixel is drawn twice
/// or missed.
void leaveOutClearCells(const Quad& quad, const ClearCells& cells, std::vector<Quad>& parts) {
    constexpr float kLeastTexels = 512 * 512;
    const Vertex &bottomLeft = quad.bottomLeft, &bottomRight = quad.bottomRight, &topLeft = quad.topLeft;
    const Vertex& topRight = quad.topRight;
    const bool upright = bottomLeft.position.y == bottomRight.position.y && topLeft.position.y == topRight.position.y &&
                         bottomLeft.position.x == topLeft.position.x && bottomRight.position.x == topRight.position.x &&
                         bottomLeft.uv.y == bottomRight.uv.y && topLeft.uv.y == topRight.uv.y &&
                         bottomLeft.uv.x == topLeft.uv.x && bottomRight.uv.x == topRight.uv.x;
    const bool even = bottomLeft.color == bottomRight.color && bottomLeft.color == topLeft.color &&
                      bottomLeft.color == topRight.color;
    const auto within = [](float uv) { return uv >= 0 && uv <= 1; };
    const float u0 = bottomLeft.uv.x, u1 = bottomRight.uv.x, v0 = bottomLeft.uv.y, v1 = topLeft.uv.y;
    // The area counts texels read, not pixels covered. Half of a 1024 x 1024 picture has 524288
    // and is cut; a ninth of it has about 116500 and comes whole, however far it is stretched.
    const float texels = std::abs(u1 - u0) * float(cells.width) * std::abs(v1 - v0) * float(cells.height);
    if (!upright || !even || !within(u0) || !within(u1) || !within(v0) || !within(v1) || texels < kLeastTexels) {
        parts.push_back(quad);
        return;
    }

    // The edges between cells that cross the quad, as shares of its width or height from its bottom left corner, and
    // the cell that follows each, up to the share of 1.
    struct Cut {
        float share;
        int cell;
    };
    const auto cutsAlong = [](float from, float to, int count, int texels) {
        const float low = std::min(from, to), high = std::max(from, to);
        const int first = std::clamp(int(low * float(texels)) / ClearCells::kCellTexels, 0, count - 1);
        std::vector<Cut> cuts{{low, first}};
        for (int cell = first + 1; cell < count && ClearCells::edge(cell, count, texels) < high; ++cell) {
            cuts.push_back({ClearCells::edge(cell, count, texels), cell});
        }
        cuts.push_back({high, -1});
        // Cuts run from low to high, so shares fall where the quad reads backwards. From 1 to 0,
        // an edge at 0.25 gets the share (0.25 - 1) / (0 - 1) = 0.75.
        for (Cut& cut : cuts) cut.share = from == to ? 0 : (cut.share - from) / (to - from);
        // Exact at the quad's own edges, so that its parts end where it does.
        cuts.front().share = from < to ? 0 : 1;
        cuts.back().share = from < to ? 1 : 0;
        return cuts;
    };
    const std::vector<Cut> across = cutsAlong(u0, u1, cells.columns, cells.width);
    const std::vector<Cut> up = cutsAlong(v0, v1, cells.rows, cells.height);
    // This form gives exactly `from` at 0 and `to` at 1, and parts that meet compute their common
    // edge from the same share, so they agree to the last bit.
    const auto lerp = [](float from, float to, float share) { return (1 - share) * from + share * to; };
    const auto corner = [&](float s, float t) {
        return Vertex{{lerp(bottomLeft.position.x, bottomRight.position.x, s),
                       lerp(bottomLeft.position.y, topLeft.position.y, t)},
                      bottomLeft.color,
                      {lerp(u0, u1, s), lerp(v0, v1, t)}};
    };
    for (size_t row = 0; row + 1 < up.size(); ++row) {
        size_t run = 0;
        for (size_t column = 0; column + 1 < across.size(); ++column) {
            const bool shown = !cells.isClear(across[column].cell, up[row].cell);
            // The size is tested first because the last cut has no cell to look up. For cells
            // shown, shown, clear, shown, the second ends a run and gives a quad from cut 0 to cut
            // 2, the clear one moves the start to 3, and the last gives a quad from cut 3 to cut
            // 4.
            const bool ends = column + 2 == across.size() || cells.isClear(across[column + 1].cell, up[row].cell);
            if (!shown) {
                run = column + 1;
                continue;
            }
            if (!ends) continue;
            const float s0 = across[run].share, s1 = across[column + 1].share;
            const float t0 = up[row].share, t1 = up[row + 1].share;
            parts.push_back({corner(s0, t0), corner(s1, t0), corner(s0, t1), corner(s1, t1)});
            run = column + 1;
        }
    }
}

}  // namespace

Sprite* Sprite::create() {
    return engine::create<Sprite>();
}

Sprite* Sprite::create(const std::string& name) {
    return engine::create<Sprite>(name);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return engine::create<Sprite>(texture);
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    return engine::create<Sprite>(texture, rect);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return engine::create<Sprite>(frame);
}

Sprite::Sprite() {
    Node::setAnchorPoint(kAnchorMiddle);
}

bool Sprite::init(Texture* texture) {
    // The temporary reference keeps the new frame alive until the statement ends, and by then
    // _frame holds its own. Without a texture the frame is null, the sprite is emptied and the
    // result is false.
    return init(SpriteFrame::make(texture).get());
}

bool Sprite::init(Texture* texture, const Rect& rect) {
    return init(SpriteFrame::make(texture, rect).get());
}

bool Sprite::init(SpriteFrame* frame) {
    setSpriteFrame(frame);
    return frame != nullptr;
}

bool Sprite::initWithFile(const std::string& name) {
    return init(SpriteFrameCache::get().getFrameOrFile(name).get());
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::get().getFrameOrFile(name).get());
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    _frame = frame;
    invalidateQuads();
    setContentSize(getSizeForPicture(frame ? frame->getOriginalSize() : Size()));
}

void Sprite::setTexture(Texture* texture) {
    setSpriteFrame(SpriteFrame::make(texture).get());
}

void Sprite::setTextureRect(const Rect& rect) {
    // The new frame takes its reference to the texture before the old frame, which may be the last
    // other holder, is let go. An empty sprite has no texture to cut from and stays empty.
    setSpriteFrame(SpriteFrame::make(getTexture(), rect).get());
}

void Sprite::setFlippedX(bool flipped) {
    _flippedX = flipped;
    invalidateQuads();
}

void Sprite::setFlippedY(bool flipped) {
    _flippedY = flipped;
    invalidateQuads();
}

void Sprite::setContentSize(Size size) {
    Node::setContentSize(size);
    invalidateQuads();
}

Vec2 Sprite::flip(Vec2 point) const {
    const Size size = getContentSize();
    return {_flippedX ? size.width - point.x : point.x, _flippedY ? size.height - point.y : point.y};
}

SpriteMesh Sprite::getMesh() const {
    if (!_frame || _frame->getRect().isEmpty()) return {};
    SpriteMesh mesh = _frame->getMesh();
    if (mesh.indices.empty()) {
        const Rect box(_frame->getOffset(), _frame->getRect().size);
        mesh = {{box.origin, {box.maxX(), box.minY()}, {box.minX(), box.maxY()}, {box.maxX(), box.maxY()}},
                {0, 1, 2, 2, 1, 3}};
    }
    const Size size = getContentSize();
    const Size original = _frame->getOriginalSize();
    const Affine stretch = Affine::scaling(size.width / original.width, size.height / original.height);
    for (Vec2& vertex : mesh.vertices) vertex = flip(stretch.apply(vertex));
    return mesh;
}

void Sprite::buildQuads(const SpriteFrame& frame, std::vector<Quad>& quads) const {
    if (Quad quad; frame.makeQuad({{}, frame.getOriginalSize()}, {{}, getContentSize()}, quad)) quads.push_back(quad);
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (!_frame || !renderer.isVisible({{}, getContentSize()}, toWorld)) return;
    Texture* texture = getTexture();
    const ClearCells* cells = texture ? texture->getClearCells() : nullptr;
    // The exchange stands first so that it runs each time; behind the other test, a change of
    // cells would skip it and leave an outdated mark for a second rebuild. The cells are compared
    // too, since they are found when the picture is decoded, which may be after the quads were
    // laid out.
    if (!std::exchange(_quadsValid, true) || cells != _cellsLeftOut) {
        _quads.clear();
        buildQuads(*_frame, _quads);
        for (Quad& quad : _quads) {
            for (Vertex* corner : {&quad.bottomLeft, &quad.bottomRight, &quad.topLeft, &quad.topRight}) {
                // Only positions are mirrored: in a box 100 wide, a corner at 30 moves to 70 and
                // keeps its texture coordinates.
                corner->position = flip(corner->position);
            }
        }
        _cellsLeftOut = cells;
        _shownQuads.clear();
        if (cells) {
            for (const Quad& quad : _quads) leaveOutClearCells(quad, *cells, _shownQuads);
        }
    }
    // A stencil takes the whole quad, clear or not; and only these blends leave what lies under a clear texel as it is.
    const bool keepsUnderClear = _blend.dst == BlendFactor::kOneMinusSrcAlpha || _blend.dst == BlendFactor::kOne ||
                                 _blend.dst == BlendFactor::kOneMinusSrcColor;
    // Runs differ from row to row, so a corner of one part can lie in the middle of another's
    // edge. On a level edge both round alike; on a slanted one they might not, and a crack could
    // show. Hence a turned or skewed sprite is drawn whole.
    const bool cut = cells && renderer.isPaintingColor() && keepsUnderClear && toWorld.b == 0 && toWorld.c == 0;
    renderer.drawQuads(Paint::of(*this, texture, _blend), cut ? _shownQuads : _quads, toWorld);
}

}  // namespace engine
