/*
 * Turns each shape into plain triangles as soon as it is asked for, and hands the whole list to
 * the renderer on every draw. Colours are premultiplied on the way in, so the stored vertices need
 * no further work. Soft edges are made of geometry: a band runs from the solid colour to a fully
 * clear one, and the GPU interpolates between them. Later changes of the line width leave stored
 * shapes as they are.
 */
#include "engine/render/DrawNode.h"

#include <array>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// A soft edge fades out over twice this length, half of it inside the shape.
constexpr float kHalfFeather = 0.5f;
// All zero, not just zero alpha: with premultiplied colours, the colour must fade together with
// the alpha, or the edge would glow.
constexpr Color4B kClear{0, 0, 0, 0};
constexpr int kFewestDotSegments = 12;

std::array<Vec2, 4> cornersOf(Vec2 corner, Vec2 opposite) {
    return {corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}};
}

}  // namespace

DrawNode* DrawNode::create(float lineWidth) {
    return engine::create<DrawNode>(lineWidth);
}

bool DrawNode::init(float lineWidth) {
    _lineWidth = lineWidth;
    return true;
}

// The two triangles share the edge from `a1` to `b0`, so both pairs must run in the same
// direction; otherwise the band would cross itself.
void DrawNode::addBand(const Vertex& a0, const Vertex& a1, const Vertex& b0, const Vertex& b1) {
    _triangles.insert(_triangles.end(), {a0, a1, b0, b0, a1, b1});
}

void DrawNode::drawLine(Vec2 from, Vec2 to, const Color4F& color) {
    const Vec2 side = (to - from).normalized().perpendicular();
    const Color4B solid = premultiply(color.toBytes());
    // The two distances add up to the line width, which puts the middle of the fade at half of it.
    // A width of 2 is solid to 0.5 and clear at 1.5; a width of 0.5 has no solid core and fades
    // from 0 to 0.5.
    const float inner = std::max(_lineWidth / 2 - kHalfFeather, 0.0f);
    const float outer = _lineWidth - inner;
    const auto band = [&](float a, Color4B colorA, float b, Color4B colorB) {
        addBand({from + side * a, colorA}, {to + side * a, colorA}, {from + side * b, colorB}, {to + side * b, colorB});
    };
    band(-outer, kClear, -inner, solid);
    band(-inner, solid, inner, solid);
    band(inner, solid, outer, kClear);
}

void DrawNode::drawPoly(std::span<const Vec2> points, bool closed, const Color4F& color) {
    for (size_t i = 1; i < points.size(); ++i) drawLine(points[i - 1], points[i], color);
    // Closing two points would lay the same line over itself and make a translucent colour denser.
    if (closed && points.size() > 2) drawLine(points.back(), points.front(), color);
}

void DrawNode::drawRect(Vec2 corner, Vec2 opposite, const Color4F& color) {
    // Each side is shifted along itself by half its width, so that the four fill the corners and do not overlap.
    const auto corners = cornersOf(corner, opposite);
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 next = corners[(i + 1) % corners.size()];
        // From (0, 0) to (10, 10) with a width of 2, the bottom side runs from x = 1 to 11 and the
        // right side from y = 1 to 11.
        const Vec2 shift = (next - corners[i]).normalized() * (_lineWidth / 2);
        drawLine(corners[i] + shift, next + shift, color);
    }
}

void DrawNode::drawSolidRect(Vec2 corner, Vec2 opposite, const Color4F& color) {
    drawSolidPoly(cornersOf(corner, opposite), color);
}

void DrawNode::drawSolidPoly(std::span<const Vec2> points, const Color4F& color) {
    const Color4B solid = premultiply(color.toBytes());
    // A fan around the first point: five points give three triangles, and fewer than three points
    // give none.
    for (size_t i = 2; i < points.size(); ++i) {
        _triangles.insert(_triangles.end(), {{points[0], solid}, {points[i - 1], solid}, {points[i], solid}});
    }
}

void DrawNode::drawSolidCircle(Vec2 center, float radius, float angle, int segments, const Color4F& color) {
    const Color4B solid = premultiply(color.toBytes());
    // Limited by the radius, so that the inner ring of a tiny circle shrinks to the centre and
    // does not turn inside out.
    const float feather = std::min(kHalfFeather, radius);
    // The remainder brings the last spoke back to exactly the first angle, so rounding leaves no
    // crack where the ring closes.
    const auto spoke = [&](int i) { return Vec2::fromAngle(angle + 2 * kPi * (i % segments) / segments); };
    for (int i = 0; i < segments; ++i) {
        const Vertex from{center + spoke(i) * (radius - feather), solid};
        const Vertex to{center + spoke(i + 1) * (radius - feather), solid};
        _triangles.insert(_triangles.end(), {{center, solid}, from, to});
        addBand(from, to, {center + spoke(i) * (radius + feather), kClear},
                {center + spoke(i + 1) * (radius + feather), kClear});
    }
}

void DrawNode::drawDot(Vec2 center, float radius, const Color4F& color) {
    // Larger dots get more corners: a radius of 8.7 gives 12 + 8 = 20.
    drawSolidCircle(center, radius, 0, kFewestDotSegments + int(radius), color);
}

void DrawNode::draw(Renderer& renderer, const Affine& toWorld) {
    renderer.drawTriangles(Paint::of(*this), _triangles, toWorld);
}

}  // namespace engine
