#include "game/level/scene/ContactRules.h"

#include "engine/physics/PhysicsWorld.h"
#include "game/level/objects/Ball.h"
#include "game/level/objects/Bomb.h"
#include "game/level/objects/LevelBody.h"
#include "game/level/objects/Magnet.h"
#include "game/level/scene/Level.h"

using namespace engine;

namespace {

// Seconds.
constexpr float kFuse = 0.2f;
constexpr float kFuseInBowl = 1;

/// A bomb is ten times as dense as a ball, so even with this it answers a magnet half as fast.
constexpr float kBombMagnetism = 5;
/// The share of its spin that a body keeps in each step inside a magnet's field.
constexpr float kSpinKeptInField = 0.75f;

BodyKind kindOf(const PhysicsShape* shape) {
    return static_cast<BodyKind>(shape->getBody()->getTag());
}

/// The first of the two nodes that is of that kind, or null.
template <class T = Node>
T* find(const PhysicsContact& contact, BodyKind kind) {
    if (kindOf(contact.shapeA) == kind) return static_cast<T*>(contact.nodeA);
    return kindOf(contact.shapeB) == kind ? static_cast<T*>(contact.nodeB) : nullptr;
}

bool areBoth(const PhysicsContact& contact, BodyKind kind) {
    return kindOf(contact.shapeA) == kind && kindOf(contact.shapeB) == kind;
}

bool hasShape(const PhysicsContact& contact, int tag) {
    return contact.shapeA->getTag() == tag || contact.shapeB->getTag() == tag;
}

void applyField(const Magnet& magnet, PhysicsBody& body) {
    const Vec2 force = magnet.getForce(body.getNode()->getWorldPosition());
    if (force == Vec2()) return;
    const bool isBomb = body.getTag() == static_cast<int>(BodyKind::kBomb);
    body.applyForce(force * body.getArea() * (isBomb ? kBombMagnetism : 1));
    body.setAngularVelocity(body.getAngularVelocity() * kSpinKeptInField);
}

}  // namespace

void ContactRules::listen() {
    _level.world->setContactListener({[this](const PhysicsContact& contact) { return onContactBegin(contact); },
                                      [this](const PhysicsContact& contact) { return onContactPreSolve(contact); }});
}

bool ContactRules::onContactBegin(const PhysicsContact& contact) {
    if (hasShape(contact, kCollectLineTag)) return onCollectLine(contact);

    Ball* ball = find<Ball>(contact, BodyKind::kBall);
    if (hasShape(contact, kBoundaryTag)) {
        if (ball) _level.flow.gameOver(FailReason::kBallLost);
        return false;
    }

    Bomb* bomb = find<Bomb>(contact, BodyKind::kBomb);
    const bool onSpike = find(contact, BodyKind::kSpike) != nullptr;
    if (areBoth(contact, BodyKind::kBomb)) {
        for (Node* node : {contact.nodeA, contact.nodeB}) static_cast<Bomb*>(node)->explode(kFuse);
    } else if (bomb && (ball || onSpike)) {
        bomb->explode(kFuse);
    } else if (ball && onSpike && ball->isBigBall()) {
        _level.field->breakBigBall(ball);
    }
    return true;
}

/// The line lets things in from above and is solid from below, so that nothing bounces out again.
bool ContactRules::onCollectLine(const PhysicsContact& contact) {
    if (Ball* ball = find<Ball>(contact, BodyKind::kBall)) {
        const bool fromAbove = ball == contact.nodeA ? contact.normal.y < 0 : contact.normal.y > 0;
        if (fromAbove) _level.collector.collectBall(ball);
        return !fromAbove;
    }
    Bomb* bomb = find<Bomb>(contact, BodyKind::kBomb);
    if (!bomb) return true;
    bomb->explode(kFuseInBowl);
    _level.bombInBowl = true;
    _level.flow.gameOver(FailReason::kBombInBowl);
    return false;
}

bool ContactRules::onContactPreSolve(const PhysicsContact& contact) {
    if (areBoth(contact, BodyKind::kBall)) {
        auto* a = static_cast<Ball*>(contact.nodeA);
        auto* b = static_cast<Ball*>(contact.nodeB);
        if (a->isColorful() != b->isColorful() && _level.state != PlayState::kFailed) {
            _level.field->changeBallColor(a->isColorful() ? b : a);
        }
        return true;
    }
    const Magnet* magnet = find<Magnet>(contact, BodyKind::kMagnet);
    if (!magnet) return true;
    // Only balls and bombs move, and two bodies at rest are never reported.
    applyField(*magnet, *(magnet == contact.nodeA ? contact.shapeB : contact.shapeA)->getBody());
    return false;
}
