/*
 * Gives the spike's picture a kinematic, kite-shaped body, 28 wide and 54 high, widest below its
 * middle.
 */
#include "game/level/objects/Stab.h"

#include "game/level/objects/LevelBody.h"

using namespace engine;

bool Stab::init() {
    if (!initWithFile("game/img_stab.png")) return false;
    attachLevelBody(this, PhysicsBody::Type::kKinematic, BodyKind::kSpike)
        ->addPolygon({{0, -27}, {14, -10}, {0, 27}, {-14, -10}}, kSolidMaterial);
    return true;
}
