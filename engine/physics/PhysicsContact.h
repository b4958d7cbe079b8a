#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace engine {

class Node;
class PhysicsShape;

/// Two shapes that touch. The pointers are never null and hold until the callback returns, whatever it removes.
struct PhysicsContact {
    PhysicsShape* shapeA;
    PhysicsShape* shapeB;
    Node* nodeA;
    Node* nodeB;
    Vec2 normal;  ///< A unit vector from A to B.
};

/// Both callbacks run inside the step and answer whether the shapes collide. They hear of a pair when one of the two
/// bodies is dynamic and each one's contact-test mask meets the other's category.
struct PhysicsContactListener {
    /// The first step in which two shapes touch. False lets them pass through each other, unreported, until they part.
    std::function<bool(const PhysicsContact&)> onBegin;
    /// Every step in which they touch, the first one and sensors included. False holds for this step only.
    std::function<bool(const PhysicsContact&)> onPreSolve;
};

struct PhysicsRayHit {
    PhysicsShape* shape;
    Node* node;
    Vec2 point;      ///< In world coordinates.
    float fraction;  ///< 0 at the ray's start (also for a shape that holds the start), 1 at its end.
};

}  // namespace engine
