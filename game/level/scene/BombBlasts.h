#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/level/scene/LevelRole.h"

class Ball;
class Bomb;

/// Works out what a blast reaches. It throws balls and sets other bombs off even through walls, but it fails the level
/// only if it reaches a ball that nothing shields.
class BombBlasts : public LevelRole {
public:
    using LevelRole::LevelRole;

    void onBombExplode(Bomb* bomb);

private:
    struct Hit {
        engine::Node* node;
        engine::Vec2 force;
    };
    /// Nearest first.
    using Ray = std::vector<Hit>;

    std::vector<Ray> genBombExplodeForce(engine::Vec2 worldCentre) const;
    bool bombContactBallFirst(const std::vector<Ray>& rays) const;
    static void throwBall(Ball& ball, engine::Vec2 force, bool fatal);
};
