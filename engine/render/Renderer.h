#pragma once

#include <functional>
#include <span>

#include "engine/core/Geometry.h"
#include "engine/render/DrawList.h"

namespace engine {

class Node;

/// What geometry is drawn with.
struct Paint {
    /// Null draws the vertex colours alone.
    Texture* texture = nullptr;
    /// Premultiplied; multiplies every vertex colour.
    Color4B tint;
    BlendFunc blend{};

    /// Tinted with the node's displayed colour and opacity.
    static Paint of(const Node& node, Texture* texture = nullptr, BlendFunc blend = {});
};

/// Gathers what nodes draw, in order, and merges it into one batch until the texture, the blend or the clip changes.
/// Geometry is copied inside each call and no call touches GL.
class Renderer {
public:
    /// Starts a frame in which the world from (0, 0) to `worldSize` fills `viewport`.
    void begin(Size worldSize, const PixelRect& viewport);
    const DrawList& getDrawList() const { return _list; }
    /// Lets go of the frame's textures and keeps its memory for the next.
    void clear();

    void drawQuads(const Paint& paint, std::span<const Quad> quads, const Affine& toWorld);
    void drawQuad(const Paint& paint, const Quad& quad, const Affine& toWorld) {
        drawQuads(paint, {&quad, 1}, toWorld);
    }
    /// Three indices make a triangle.
    void drawTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                       const Affine& toWorld);
    /// Three vertices make a triangle.
    void drawTriangles(const Paint& paint, std::span<const Vertex> vertices, const Affine& toWorld);
    void drawTriangleStrip(const Paint& paint, std::span<const Vertex> vertices, const Affine& toWorld);

    /// Limits drawing to the upright box around `rect`, within the present scissor, until `popScissor`.
    void pushScissor(const Rect& rect, const Affine& toWorld);
    void popScissor();

    /// Limits drawing, until `popStencil`, to the pixels that `drawStencil` covers, or to all others when inverted.
    /// With a threshold below 1, only pixels more opaque than it count as covered. `solidArea`, in the world, is an
    /// upright box that the stencil certainly covers, or empty: an inverted clip draws nothing of its own inside it.
    ///
    /// An inverted clip that nothing encloses, whose content begins with an opaque quad over the whole world, hides
    /// all that was drawn before it but within the stencil's bounds: those batches are cut to them, and left out
    /// where the stencil drew nothing. The content's quads before that quad are left out too.
    void pushStencil(const std::function<void()>& drawStencil, bool inverted, float alphaThreshold,
                     const Rect& solidArea = {});
    void popStencil();

    /// Says that all that has been drawn so far lies under an opaque cover that fills the screen.
    void markCovered() { _list.coveredBatches = _list.batches.size(); }

    /// For finding out what a tree would draw at any moment rather than drawing it: nothing is left out for being
    /// transparent, out of sight or held back (`Node::setHeld`).
    void setSurveying(bool surveying) { _surveying = surveying; }
    bool isSurveying() const { return _surveying; }
    /// In a survey, notes a picture that a node draws at other moments: a particle before it is emitted, a bone that
    /// has yet to show, a button's pressed face. Nothing otherwise.
    void mayDraw(Texture* texture);

    /// False while a stencil is drawn, which takes only the shape of what is drawn.
    bool isPaintingColor() const { return _clip.state.stencilMode == StencilMode::kTest; }
    /// The part of the world that the scissor lets through.
    const Rect& getVisibleRect() const { return _clip.visible; }
    /// False when `rect` is certainly out of sight.
    bool isVisible(const Rect& rect, const Affine& toWorld) const;
    /// Pixels of the target for each design pixel.
    float getPixelDensity() const;
    /// The nearest point of the world that lies on a corner of the target's pixels.
    Vec2 snapToPixel(Vec2 world) const;

private:
    struct Clip {
        ClipState state;
        Rect visible;
        /// Where this clip raised the stencil, to be lowered again when it ends.
        Rect raised;
        /// Of an inverted clip that nothing encloses: the batch that raised its stencil, the first of its content,
        /// and the box around all that its stencil drew. No batch is `kNoBatch`.
        size_t raiseBatch = kNoBatch;
        size_t firstContent = kNoBatch;
        Rect stencilBounds;
    };
    static constexpr size_t kNoBatch = size_t(-1);

    /// Appends the vertices to a batch that suits, which is told of `indexCount` more indices. Answers the index of
    /// the first vertex in that batch.
    uint16_t append(const Paint& paint, std::span<const Vertex> vertices, size_t indexCount, const Affine& toWorld);
    bool wouldShow(const Paint& paint) const;
    void fillStencil(const Rect& area, StencilMode mode, int depth);
    /// Of an inverted clip that has ended, if its content begins with a cover: leaves out what the cover hides.
    void hideUnderCover(const Clip& clip);
    /// Whether the six indices from `at` in the batch are a quad that covers the world, opaque.
    bool isCover(const Batch& batch, size_t at) const;
    /// The pixels of the target that touch `world`, and those that lie wholly inside it.
    PixelRect pixelsAround(const Rect& world) const;
    PixelRect pixelsWithin(const Rect& world) const;
    void popClip();
    Vec2 getPixelScale() const;

    DrawList _list;
    Clip _clip;
    std::vector<Clip> _outerClips;
    bool _surveying = false;
};

}  // namespace engine
