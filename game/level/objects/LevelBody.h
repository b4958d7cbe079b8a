#pragma once

#include "engine/physics/PhysicsBody.h"

/// The tag of a body that the contact rules care about. They run for every touching pair in every step, where a
/// `dynamic_cast` would cost as much as the collision itself.
enum class BodyKind { kScenery, kBall, kBomb, kSpike, kMagnet };

// Shape tags.
constexpr int kCollectLineTag = 99999;
constexpr int kBoundaryTag = 99998;

// The tutorial's demonstrations share the level's physics world. Their own mask keeps the two apart.
constexpr uint32_t kLevelBitmask = 1;
constexpr uint32_t kDemoBitmask = 2;

/// Of pins, spikes, bombs and the truck.
constexpr engine::PhysicsMaterial kSolidMaterial{.density = 0.1f, .restitution = 0.5f, .friction = 0.5f};

/// Gives `node` a new body without shapes, in place of any that it has.
inline engine::PhysicsBody* attachLevelBody(engine::Node* node, engine::PhysicsBody::Type type,
                                            BodyKind kind = BodyKind::kScenery) {
    engine::PhysicsBody* body = engine::PhysicsBody::attach(node, type);
    body->setTag(static_cast<int>(kind));
    body->setBitmasks(kLevelBitmask);
    return body;
}
