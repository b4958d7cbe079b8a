#pragma once

#include <vector>

#include "engine/core/Geometry.h"

struct cpShape;

namespace engine {

class PhysicsBody;

/// When two shapes touch, their restitutions multiply, and so do their frictions.
struct PhysicsMaterial {
    float density = 0;      ///< Mass per square pixel.
    float restitution = 0;  ///< 0 lands dead, 1 bounces without loss.
    float friction = 0;
};

/// One outline of a body, made by the body's `add...` functions and owned by it. Its points are in pixels of the
/// body's node, relative to the body's origin, and scale with the node.
class PhysicsShape {
public:
    enum class Kind { kCircle, kPolygon, kEdge };

    PhysicsShape(PhysicsBody& body, Kind kind, std::vector<Vec2> points, float radius, const PhysicsMaterial& material);
    ~PhysicsShape();
    PhysicsShape(const PhysicsShape&) = delete;
    PhysicsShape& operator=(const PhysicsShape&) = delete;

    PhysicsBody* getBody() const { return &_body; }
    Kind getKind() const { return _kind; }
    /// A circle's centre, a polygon's corners or the points along an edge, as they were given.
    const std::vector<Vec2>& getPoints() const { return _points; }
    /// A circle's radius before scaling, or half an edge's thickness, which does not scale.
    float getRadius() const { return _radius; }
    const PhysicsMaterial& getMaterial() const { return _material; }
    /// Square pixels at the node's current scale; 0 for an edge.
    float getArea() const;

    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    /// A sensor reports contacts and never collides.
    bool isSensor() const { return _sensor; }
    void setSensor(bool sensor);

private:
    friend class PhysicsBody;
    friend class PhysicsWorld;
    friend class EdgeGuard;

    void applyScale(Vec2 scale);
    /// The moment of inertia about the body's origin.
    double getMoment() const;
    /// The distance from the body's origin to the nearest point of the outline.
    float getInnerRadius() const;

    PhysicsBody& _body;
    Kind _kind;
    std::vector<Vec2> _points;
    float _radius;
    PhysicsMaterial _material;
    int _tag = 0;
    bool _sensor = false;
    bool _removed = false;          ///< Taken off its body during a step, and freed after it.
    std::vector<cpShape*> _pieces;  ///< One for a circle or polygon, one for each link of an edge.
};

}  // namespace engine
