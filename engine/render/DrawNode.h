#pragma once

#include <span>
#include <vector>

#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace engine {

/// Flat shapes, kept until `clear` and drawn in the order given. Lines and circles have soft edges; polygons have hard
/// ones, so that they can be laid side by side without a seam.
class DrawNode : public Node {
public:
    static constexpr float kDefaultLineWidth = 2;

    static DrawNode* create(float lineWidth = kDefaultLineWidth);

    using Node::init;
    bool init(float lineWidth);

    /// For the lines and outlines drawn from now on, in the node's units.
    void setLineWidth(float width) { _lineWidth = width; }
    float getLineWidth() const { return _lineWidth; }

    void drawLine(Vec2 from, Vec2 to, const Color4F& color);
    void drawPoly(std::span<const Vec2> points, bool closed, const Color4F& color);
    /// The outline between two opposite corners.
    void drawRect(Vec2 corner, Vec2 opposite, const Color4F& color);
    void drawSolidRect(Vec2 corner, Vec2 opposite, const Color4F& color);
    /// A convex polygon.
    void drawSolidPoly(std::span<const Vec2> points, const Color4F& color);
    /// A regular polygon with its first corner at `angle` (radians).
    void drawSolidCircle(Vec2 center, float radius, float angle, int segments, const Color4F& color);
    void drawDot(Vec2 center, float radius, const Color4F& color);
    void clear() { _triangles.clear(); }

    /// Three vertices make a triangle.
    std::span<const Vertex> getTriangles() const { return _triangles; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    void addBand(const Vertex& a0, const Vertex& a1, const Vertex& b0, const Vertex& b1);

    std::vector<Vertex> _triangles;
    float _lineWidth = kDefaultLineWidth;
};

}  // namespace engine
