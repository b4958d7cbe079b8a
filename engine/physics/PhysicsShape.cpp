/*
 * Builds the Chipmunk shapes that collide for one outline: a single piece for a circle or polygon,
 * one per link for an edge. The given points stay as they are, and `applyScale` derives the pieces
 * from them anew, so repeated scaling gathers no rounding error. Area, moment and inner radius are
 * read back from the pieces and so hold for the scale last applied.
 */
#include "engine/physics/PhysicsShape.h"

#include <limits>

#include "engine/physics/Chipmunk.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

namespace {

/// Points of a chain that are nearer than this, in pixels, count as one.
constexpr float kShortestLink = 0.01f;

cpVect scaled(Vec2 point, Vec2 scale) {
    return {point.x * scale.x, point.y * scale.y};
}

std::vector<cpVect> scaled(const std::vector<Vec2>& points, Vec2 scale) {
    std::vector<cpVect> result;
    for (const Vec2 point : points) result.push_back(scaled(point, scale));
    return result;
}

// The length is tested on the unscaled points, so the constructor and `applyScale` visit the same
// links and `_pieces[link++]` stays in step. The points (0, 0), (0, 0.005), (10, 0) give one link,
// from the second to the third. A lone pair is kept however short.
template <class Visit>
void forEachLink(const std::vector<Vec2>& points, Visit visit) {
    for (size_t i = 1; i < points.size(); ++i) {
        if (points.size() == 2 || points[i - 1].distance(points[i]) > kShortestLink) visit(points[i - 1], points[i]);
    }
}

}  // namespace

PhysicsShape::PhysicsShape(PhysicsBody& body, Kind kind, std::vector<Vec2> points, float radius,
                           const PhysicsMaterial& material)
    : _body(body), _kind(kind), _points(std::move(points)), _radius(radius), _material(material) {
    cpBody* handle = body._handle;
    if (kind == Kind::kCircle) {
        _pieces.push_back(cpCircleShapeNew(handle, radius, toVect(_points[0])));
    } else if (kind == Kind::kEdge) {
        forEachLink(_points, [&](Vec2 a, Vec2 b) {
            _pieces.push_back(cpSegmentShapeNew(handle, toVect(a), toVect(b), radius));
        });
    } else if (_points.size() >= 3) {
        // With fewer than three corners `_pieces` stays empty, which the other methods must allow
        // for.
        const std::vector<cpVect> corners = scaled(_points, {1, 1});
        _pieces.push_back(
            cpPolyShapeNew(handle, static_cast<int>(corners.size()), corners.data(), cpTransformIdentity, 0));
    }
    for (cpShape* piece : _pieces) {
        cpShapeSetUserData(piece, this);
        cpShapeSetElasticity(piece, material.restitution);
        cpShapeSetFriction(piece, material.friction);
    }
}

PhysicsShape::~PhysicsShape() {
    for (cpShape* piece : _pieces) cpShapeFree(piece);
}

float PhysicsShape::getArea() const {
    return _kind == Kind::kEdge || _pieces.empty() ? 0 : static_cast<float>(cpShapeGetArea(_pieces[0]));
}

void PhysicsShape::setSensor(bool sensor) {
    _sensor = sensor;
    for (cpShape* piece : _pieces) cpShapeSetSensor(piece, sensor);
}

void PhysicsShape::applyScale(Vec2 scale) {
    if (_pieces.empty()) return;
    if (_kind == Kind::kCircle) {
        // A circle cannot become an ellipse, so the larger factor counts: radius 10 at scale (2,
        // -3) becomes 30.
        cpCircleShapeSetRadius(_pieces[0], _radius * std::max(std::abs(scale.x), std::abs(scale.y)));
        cpCircleShapeSetOffset(_pieces[0], scaled(_points[0], scale));
    } else if (_kind == Kind::kEdge) {
        size_t link = 0;
        forEachLink(_points, [&](Vec2 a, Vec2 b) {
            cpSegmentShapeSetEndpoints(_pieces[link++], scaled(a, scale), scaled(b, scale));
        });
    } else {
        std::vector<cpVect> corners = scaled(_points, scale);
        // The library builds the hull again here, so a mirroring scale, which reverses the order
        // of the corners, does no harm.
        cpPolyShapeSetVerts(_pieces[0], static_cast<int>(corners.size()), corners.data(), cpTransformIdentity);
    }
}

double PhysicsShape::getMoment() const {
    if (getArea() <= 0) return 0;
    const cpShapeMassInfo& info = _pieces[0]->massInfo;
    // `info.i` is per unit of mass and about the shape's own centre; the squared distance moves it
    // to the body's origin. Radius 2 around (3, 4) at density 1 gives 12.57 * (2 + 25), about 339.
    return _material.density * info.area * (info.i + cpvlengthsq(info.cog));
}

float PhysicsShape::getInnerRadius() const {
    if (getArea() <= 0) return 0;
    const cpShape* piece = _pieces[0];
    if (_kind == Kind::kCircle) {
        // Radius 10 with its centre 4 away leaves 6; an origin outside the circle gives 0.
        return static_cast<float>(
            std::max(0.0, cpCircleShapeGetRadius(piece) - cpvlength(cpCircleShapeGetOffset(piece))));
    }
    // Counted on the piece, since the hull may have fewer corners than `_points`.
    const int count = cpPolyShapeGetCount(piece);
    double nearest = std::numeric_limits<double>::max();
    for (int i = 0; i < count; ++i) {
        const cpVect a = cpPolyShapeGetVert(piece, i);
        const cpVect b = cpPolyShapeGetVert(piece, (i + 1) % count);
        nearest = std::min(nearest, cpvlength(cpClosetPointOnSegment(cpvzero, a, b)));
    }
    return static_cast<float>(nearest);
}

}  // namespace engine
