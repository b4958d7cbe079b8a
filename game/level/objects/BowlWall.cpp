/*
 * Two upright segments, each 73 pixels long, stand 88 pixels to either side of the body's offset
 * origin.
 */
#include "game/level/objects/BowlWall.h"

#include "game/level/objects/LevelBody.h"

using namespace engine;

bool BowlWall::init(Vec2 offset) {
    PhysicsBody* body = attachLevelBody(this, PhysicsBody::Type::kKinematic);
    body->setPositionOffset(offset);
    for (float x : {-88, 88}) body->addSegment({x, 25}, {x, 98}, {}, 10);
    return true;
}
