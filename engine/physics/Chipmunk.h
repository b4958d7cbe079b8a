#pragma once

// For this folder's .cpp files only: nothing else sees the physics library.

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>
#include <chipmunk/chipmunk_unsafe.h>

#include "engine/physics/PhysicsShape.h"

namespace engine {

inline cpVect toVect(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 toVec2(cpVect v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

inline PhysicsShape& shapeOf(const cpShape* piece) {
    return *static_cast<PhysicsShape*>(piece->userData);
}

/// A new space. The library's first one prints a banner, which this keeps off standard output.
cpSpace* newQuietSpace();

}  // namespace engine
