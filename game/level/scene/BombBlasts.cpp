/*
 * Casts rays around the bomb once, then uses the same hits for everything: whether the blast is
 * fatal, how balls are thrown and which bombs go off next. The verdict is taken before any ball is
 * thrown, since it decides their speed limit. Gravity, the failure and the damage to the bowl
 * follow, and the bomb is removed last.
 */
#include "game/level/scene/BombBlasts.h"

#include "Velko/Classes/util/Animations.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/app/Sounds.h"
#include "game/level/objects/Ball.h"
#include "game/level/objects/BezierDraw.h"
#include "game/level/objects/Bomb.h"
#include "game/level/objects/Bowl.h"
#include "game/level/objects/PinBase.h"
#include "game/level/scene/Cooldown.h"
#include "game/level/scene/Level.h"

using namespace engine;

namespace {

constexpr int kRayCount = 50;
constexpr float kRayLength = 400;
/// At the bomb itself. It falls to nothing along the ray.
constexpr float kBlastForce = 300;
constexpr float kSpeedPerForce = 30;
constexpr float kChainReach = 300;

// A blast that fails the level is made a spectacle of.
constexpr float kFatalSpeedLimit = 1000;
constexpr Vec2 kFatalGravity{0, -1400};
constexpr float kChanceToStayInLevel = 0.4f;

constexpr Cooldown kBlastSound{"limitBombAudio", 0.1f};

bool shields(const Node* node) {
    return dynamic_cast<const PinBase*>(node) || dynamic_cast<const BezierDraw*>(node) ||
           dynamic_cast<const Bowl*>(node);
}

}  // namespace

std::vector<BombBlasts::Ray> BombBlasts::genBombExplodeForce(Vec2 worldCentre) const {
    std::vector<Ray> rays(kRayCount);
    for (int i = 0; i < kRayCount; ++i) {
        const Vec2 direction = Vec2::fromAngle(2 * kPi * i / kRayCount);
        for (const PhysicsRayHit& hit : _level.world->rayCast(worldCentre, worldCentre + direction * kRayLength)) {
            // Fifty rays stand 7.2 degrees apart. A hit halfway along, 200 units out, gets a force
            // of 300 * (1 - 0.5) = 150.
            rays[i].push_back({hit.node, direction * kBlastForce * (1 - hit.fraction)});
        }
    }
    return rays;
}

bool BombBlasts::bombContactBallFirst(const std::vector<Ray>& rays) const {
    if (_level.isDecided()) return false;
    for (const Ray& ray : rays) {
        for (const Hit& hit : ray) {
            // Hits come nearest first, so a shield ends the ray for whatever lies behind it. A
            // bomb is no shield: a ball behind one is still reached.
            if (shields(hit.node)) break;
            if (dynamic_cast<const Ball*>(hit.node)) return true;
        }
    }
    return false;
}

void BombBlasts::throwBall(Ball& ball, Vec2 force, bool fatal) {
    PhysicsBody& body = *ball.getBody();
    // A force of 150 adds a speed of 4500, far above even the fatal limit of 1000, so a near hit
    // mostly decides the direction.
    const Vec2 velocity = body.getVelocity() + force * kSpeedPerForce;
    body.setVelocity(velocity.normalized() *
                     std::min(velocity.length(), fatal ? kFatalSpeedLimit : Ball::kVelocityLimit));
    // Each hit rolls anew, so a ball struck by two rays stays with a chance of 0.4 * 0.4 = 0.16.
    if (!fatal || random::unit() <= kChanceToStayInLevel) return;

    // It passes through everything and grows, as if it flew out of the screen.
    body.setCollisionBitmask(0);
    body.setContactTestBitmask(0);
    ball.runAction(scaleBy(3, random::real(0.9f, 2.5f)));
}

void BombBlasts::onBombExplode(Bomb* bomb) {
    LevelField* field = _level.field;
    if (bomb->getParent() != field) return;  // Left over from the last stage.
    if (kBlastSound.tryStart(_level.scene)) Sounds::playEffect(Sounds::EffectType::kBomb);

    const std::vector<Ray> rays = genBombExplodeForce(bomb->getWorldPosition());
    const bool reachedBall = bombContactBallFirst(rays);
    // A blast in a level that has already failed throws balls the fatal way as well, whatever it
    // reaches.
    const bool fatal = reachedBall || _level.state == PlayState::kFailed;
    for (const Ray& ray : rays) {
        for (const Hit& hit : ray) {
            if (auto* ball = dynamic_cast<Ball*>(hit.node)) throwBall(*ball, hit.force, fatal);
            auto* other = dynamic_cast<Bomb*>(hit.node);
            // The rays go 400 units out, but a bomb 350 away is left alone.
            if (other && other->getPosition().distance(bomb->getPosition()) < kChainReach) other->explode(0);
        }
    }

    if (fatal) {
        for (Ball* ball : field->getBalls()) ball->getBody()->setVelocityLimit(kFatalSpeedLimit);
    }
    if (reachedBall) {
        _level.world->setGravity(kFatalGravity);
        _level.flow.gameOver(FailReason::kBlast);
    }
    if (_level.bombInBowl) field->getStand().getBowl()->blownUp();
    orrin::shakeScreen(0, 3, {8, 0});
    // The loop above measures distances from this bomb, so it has to stay until the loop is done.
    field->removeBomb(bomb);
}
