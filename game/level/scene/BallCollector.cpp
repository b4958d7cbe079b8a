/*
 * Handles a ball that crosses the collect line: a coloured one joins the load, shrinks and moves
 * the stand's progress on, while a grey one is removed and fails the level. When the count reaches
 * the total, the stand sinks to the road, and the win is called only when that move ends. reset()
 * reads the total from the field, so it needs the new field in place.
 */
#include "game/level/scene/BallCollector.h"

#include "Velko/Classes/util/ColorUtils.h"
#include "Velko/Classes/util/Vibration.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/PhysicsBody.h"
#include "game/app/Sounds.h"
#include "game/level/objects/Ball.h"
#include "game/level/objects/Bowl.h"
#include "game/level/objects/Effects.h"
#include "game/level/scene/Cooldown.h"
#include "game/level/scene/Level.h"
#include "game/player/skins/Skin.h"

using namespace engine;

namespace {

constexpr Cooldown kCollectSound{"limitPlayCollectAudio", 0.04f};
constexpr Cooldown kGraySmoke{"limitPlayCollectGrayBallAudio", 0.04f};

/// With more balls than this, each one's share of the sinking is too small to need animating.
constexpr int kFewBalls = 10;

}  // namespace

void BallCollector::reset() {
    _load.clear();
    _collected = 0;
    _total = _level.field->getBallTotal();
}

bool BallCollector::holds(const Ball* ball) const {
    return std::ranges::find(_load, ball, &RefPtr<Ball>::get) != _load.end();
}

// Area grows with the square of the radius, hence the root: a bowl of area 100 for balls of 400 in
// all gives 0.5.
float BallCollector::getPackingFactor() const {
    return std::sqrt(_level.field->getStand().getBowl()->getArea() / _level.field->getTotalBallArea());
}

void BallCollector::collectBall(Ball* ball) {
    const bool won = _level.state == PlayState::kWinning || _level.state == PlayState::kPostWin;
    // A ball can meet the line more than once, and counting it twice would bring the win early.
    // After the win grey balls are ignored too, as this test precedes theirs.
    if (won || holds(ball)) return;
    if (!ball->isColorful()) return collectGrayBall(ball);

    ball->reduceCollisionRadius(getPackingFactor());
    _load.emplace_back(ball);
    _collected += ball->isBigBall() ? kBallsPerBigBall : 1;

    const int dx = random::integer(-20, 20);
    const int dy = random::integer(-50, 30);
    playColorPuff(_level.container, ball->getPosition() + Vec2(dx, dy), ball->getParticalColor());
    if (kCollectSound.tryStart(_level.scene)) {
        _level.scene.runAction(sequence(delay(random::real(0, 0.1f)), call([this] { playSoundsBallCollect(); })));
    }
    shortVibrate();

    const bool complete = _collected >= _total;
    // Integer division rounds down: 37 of 120 shows 30. This must precede the final sinking, which
    // stops the move begun here; the other way round, the move that calls the win would be the one
    // stopped.
    _level.field->getStand().showProgress(_collected * 100 / _total, complete || _total <= kFewBalls);
    if (complete) collectBallsAndGameWin();
}

void BallCollector::playSoundsBallCollect() {
    Ball::playSkinSound(*_level.skins.getActiveSkin(kSkinType::kBall), "pop_target");
}

void BallCollector::collectBallsAndGameWin() {
    if (!_level.isPlaying()) return;
    _level.moves.unschedulePinPulledChecker();
    // The callback looks at the field again, as it may be gone by the time the lift has come down.
    _level.field->getStand().sinkToRoad([this] {
        if (!_level.field) return;
        _level.field->getStand().releaseBowl(*_level.container, _level.scene);
        _level.flow.gameWin();
    });
}

void BallCollector::collectGrayBall(Ball* ball) {
    if (kGraySmoke.tryStart(_level.scene)) puffSmoke();
    _level.field->removeBall(ball);
    _level.flow.gameOver(FailReason::kGrayBall);
}

void BallCollector::puffSmoke() {
    const Bowl& bowl = *_level.field->getStand().getBowl();
    const Vec2 source = bowl.convertToWorldSpace(bowl.getContentSize().center() + bowl.getBoxSmokeOffset());
    Node* container = _level.container;
    if (auto* smoke = playParticles(container, "particle/box_smoke.plist", container->convertToNodeSpace(source), 1)) {
        // Pooled emitters keep the colours of their last use, so the file's own are noted from the first.
        static const std::pair fileColors(smoke->getStartColor(), smoke->getEndColor());
        const std::string tint = _level.skins.getActiveSkin(kSkinType::kBg)->getString("smokeColor");
        const bool tinted = !tint.empty() && !_level.isBoss();
        // Without a tint, or on a boss level, the file's colours are written back, or a pooled
        // emitter would keep the tint of an earlier smoke.
        smoke->setStartColor(tinted ? orrin::toColor4B(tint) : fileColors.first);
        smoke->setEndColor(tinted ? orrin::toColor4B(tint) : fileColors.second);
    }
    _level.scene.runAction(
        sequence(delay(random::real(0, 0.3f)), call([] { Sounds::playEffect(Sounds::EffectType::kAshes); })));
}

void BallCollector::resetBallsPositionAndRadiusBySkin() {
    const Bowl& bowl = *_level.field->getStand().getBowl();
    const Rect space = bowl.getCargoSpace();
    for (Ball* ball : _load) {
        // A big ball keeps this one middle seat; the small ones each draw a random place in the
        // cargo space.
        Vec2 seat = bowl.getContentSize().center() + Bowl::kBodyOffset;
        if (!ball->isBigBall()) {
            seat.x = random::real(space.minX(), space.maxX());
            seat.y = random::real(space.minY(), space.maxY());
        }
        ball->setPositionAndRadius(_level.container->convertToNodeSpace(bowl.convertToWorldSpace(seat)),
                                   getPackingFactor());
    }
}

void BallCollector::liftVelocityLimit() {
    for (Ball* ball : _load) ball->getBody()->setVelocityLimit(Bowl::kTopSpeed + Ball::kVelocityLimit);
}
