#pragma once

#include "game/level/scene/LevelRole.h"

namespace engine {
struct PhysicsContact;
}

/// What it means when two bodies touch. The handlers run inside the physics step, and answer whether the two collide.
class ContactRules : public LevelRole {
public:
    using LevelRole::LevelRole;

    void listen();

private:
    bool onContactBegin(const engine::PhysicsContact& contact);
    bool onCollectLine(const engine::PhysicsContact& contact);
    bool onContactPreSolve(const engine::PhysicsContact& contact);
};
