/*
 * Builds a puzzle's objects as child nodes, connects them to the level's rules, and keeps the
 * lists through which the other roles reach them. init makes everything in one fixed order;
 * afterwards pulled pins, pressed pins, magnets and bombs report to the level's moves and blasts.
 * Balls are held in groups, one for each ball entry of the puzzle, so that a wave of colour stays
 * within its group and the pieces of a split ball join the group they came from. The ball total
 * and the area grow as balls are built; a split corrects the area, and removing a ball lowers
 * neither.
 */
#include "game/level/scene/LevelField.h"

#include "Velko/Classes/util/Make.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "game/app/Sounds.h"
#include "game/level/objects/Ball.h"
#include "game/level/objects/BezierDraw.h"
#include "game/level/objects/Bomb.h"
#include "game/level/objects/LevelBody.h"
#include "game/level/objects/Magnet.h"
#include "game/level/objects/Pin.h"
#include "game/level/objects/PressPin.h"
#include "game/level/objects/PressPinBg.h"
#include "game/level/objects/Stab.h"
#include "game/level/objects/WallLayer.h"
#include "game/level/scene/Level.h"
#include "game/player/skins/Skin.h"

using namespace engine;

namespace {

constexpr float kLevelWidth = 750;
constexpr float kBoundaryInset = 5;
constexpr float kColorWaveSeconds = 0.2f;

/// Exactly `least` when the two are equal, so that a radius at the limit for big balls stays there.
float between(float least, float most) {
    return least + (most - least) * random::unit();
}

/// Balls are born in a tight knot, and push each other out into a heap.
Vec2 scattered(Vec2 centre) {
    // Two separate statements fix the order of the random draws. As arguments of a single call
    // they could be evaluated in either order, and the same seed could then give another heap.
    const float dx = random::real(-kBallSpread, kBallSpread);
    const float dy = random::real(-kBallSpread, kBallSpread);
    return centre + Vec2(dx, dy);
}

}  // namespace

bool LevelField::init(Level& level) {
    _level = &level;
    _puzzle = level.puzzle;
    setContentSize(_puzzle->designSize);

    // This is also the order in which they are drawn.
    buildBoundary();
    buildPins();
    buildStab();
    buildWall();
    buildMagnet();
    buildBalls();
    buildBombs();
    buildBowl();
    return true;
}

// The vector is a fresh copy, so a loop over it is not disturbed when balls join or leave a group.
// Its pointers do not own the balls: one that is removed meanwhile may be gone.
std::vector<Ball*> LevelField::getBalls() const {
    std::vector<Ball*> balls;
    for (const BallGroup& group : _ballGroups) balls.insert(balls.end(), group.begin(), group.end());
    return balls;
}

void LevelField::buildBoundary() {
    // Half sizes to either side of the body's origin: a width of 750 puts the sides at -370 and
    // 370. The last point of the chain repeats the first, which closes the frame.
    const float x = kLevelWidth / 2 - kBoundaryInset;
    const float y = getContentSize().height / 2 - kBoundaryInset;
    attachLevelBody(this, PhysicsBody::Type::kStatic)
        ->addChain({{-x, -y}, {-x, y}, {x, y}, {x, -y}, {-x, -y}}, {}, 1)
        ->setTag(kBoundaryTag);
}

void LevelField::buildPins() {
    MoveRules& moves = _level->moves;
    for (const PinData& data : _puzzle->pins) {
        _pins.emplace_back(orrin::make<Pin>(this, data));
        // The callback holds a reference into Level, so the level has to outlive the pins.
        _pins.back()->setPinPulledCallback([&moves](Pin* pin) { moves.pinPulled(pin); });
    }
    setPinSkin(_level->skins.getActiveSkin(kSkinType::kPin));

    for (const PressPinData& data : _puzzle->pressPins) {
        // Created before its background but added after it: a pin that fails leaves no empty
        // background behind, and one that succeeds is drawn on top.
        auto* pressPin = engine::create<PressPin>(data);
        if (!pressPin) continue;
        orrin::make<PressPinBg>(this, data.pin.head, data.pin.tail);
        addChild(pressPin);
        pressPin->initPhysics(false);
        pressPin->onPressed = [&moves](PressPin*) { moves.pressPinPressed(); };
    }
}

void LevelField::buildStab() {
    for (Vec2 position : _puzzle->spikes) {
        if (Stab* spike = orrin::make<Stab>(this)) spike->setPosition(position);
    }
}

void LevelField::buildWall() {
    Node* layer = orrin::make<WallLayer>(this);
    // Pushed even when null, because setWallSkin pairs walls and curves by index. Leaving out a
    // failed wall would give the later ones the wrong curve.
    for (const BezierCurve& curve : _puzzle->curves) _walls.push_back(orrin::make<BezierDraw>(layer, curve));
    setWallSkin(_level->skins.getActiveSkin(kSkinType::kWall));
}

void LevelField::buildMagnet() {
    for (const MagnetData& data : _puzzle->magnets) {
        auto* magnet = orrin::make<Magnet>(this, data);
        magnet->initPhysics();
        magnet->setCallback([&moves = _level->moves] { moves.magnetSwitched(); });
    }
}

void LevelField::buildBalls() {
    const Skin& skin = *_level->skins.getActiveSkin(kSkinType::kBall);
    _ballHolder = orrin::make<Node>(this);
    for (const BallData& data : _puzzle->balls) {
        BallGroup& group = _ballGroups.emplace_back();
        for (int i = 0; i < data.count; ++i) {
            const float radius = between(data.minRadius, data.maxRadius);
            const bool big = isBigBallRadius(radius);
            const int color = data.colored ? Ball::randomColor(skin) : Ball::kGray;
            // A lone ball sits exactly where the puzzle puts it; only several at one spot are
            // scattered.
            addBall(group, data.count > 1 ? scattered(data.position) : data.position, radius, color, false, big);
            // A big ball counts in advance for the small ones it can become: two small balls and a
            // big one make 12.
            _ballTotal += big ? kBallsPerBigBall : 1;
        }
    }
}

void LevelField::buildBombs() {
    for (Vec2 position : _puzzle->bombs) {
        Bomb* bomb = orrin::make<Bomb>(this);
        if (!bomb) continue;
        bomb->setPosition(position);
        bomb->setCallback([&blasts = _level->blasts](Bomb* exploding) { blasts.onBombExplode(exploding); });
        _bombs.emplace_back(bomb);
    }
}

void LevelField::buildBowl() {
    const LevelSkins& skins = _level->skins;
    _stand.build(*this, _puzzle->bowlPosition, _level->isBoss(), skins.getActiveSkin(kSkinType::kCar));
    _stand.setRoad(skins.getActiveSkin(kSkinType::kBg)->getInt("road"));
}

// Adds to the area but not to the ball total. buildBalls does the counting, since the pieces of a
// split ball were already counted with the big one.
void LevelField::addBall(BallGroup& group, Vec2 position, float radius, int color, bool eventBall, bool big) {
    Skin* skin = _level->skins.getActiveSkin(kSkinType::kBall);
    auto* ball = engine::create<Ball>(radius, color, _level->isBoss(), skin, eventBall, big);
    ball->setPosition(position);
    _ballHolder->addChild(ball);
    group.emplace_back(ball);
    _totalBallArea += ball->getArea();
}

// Looks through the groups one by one, comparing raw pointers. The result stays valid while balls
// are added to a group, as new groups are made only in buildBalls; null means the ball has already
// been removed.
LevelField::BallGroup* LevelField::findGroupOf(const Ball* ball) {
    for (BallGroup& group : _ballGroups) {
        if (std::ranges::find(group, ball, &RefPtr<Ball>::get) != group.end()) return &group;
    }
    return nullptr;
}

Ball* LevelField::getTheTopmostBall() const {
    Ball* topmost = nullptr;
    for (Ball* ball : getBalls()) {
        // The search starts from height 0, so a ball at or below that line is never chosen, and
        // null comes back when no ball is above it.
        if (ball->getPositionY() > (topmost ? topmost->getPositionY() : 0)) topmost = ball;
    }
    return topmost;
}

void LevelField::changeBallColor(Ball* ball) {
    // A ball that is already changing starts no second wave.
    const BallGroup* group = ball->isChangingColor() ? nullptr : findGroupOf(ball);
    if (!group) return;
    const auto distanceTo = [ball](const Ball* other) { return other->getPosition().distance(ball->getPosition()); };
    float farthest = 0;
    for (const Ball* other : *group) farthest = std::max(farthest, distanceTo(other));
    // Time grows with distance: if the farthest ball is 200 away, one at 50 gets 0.05 s and the
    // farthest the full 0.2 s. A group of one has a farthest distance of 0, and the test avoids
    // dividing by it.
    for (Ball* other : *group) other->setColorful(farthest > 0 ? distanceTo(other) / farthest * kColorWaveSeconds : 0);
}

void LevelField::breakBigBall(Ball* ball) {
    // As the ball's own action, the split is dropped if the ball leaves the level first.
    ball->runAction(call([this, ball] { split(ball); }));
}

void LevelField::split(Ball* ball) {
    // Two spikes can ask in one step; and a ball in the truck has already been counted as ten.
    BallGroup* group = findGroupOf(ball);
    if (!group || !ball->isBigBall() || _level->collector.holds(ball)) return;
    Sounds::playEffect(Sounds::EffectType::kPopExplode);

    const auto smallRadius = [this] { return between(_puzzle->splitRadiusMin, _puzzle->splitRadiusMax); };
    // The old area has to come off before the ball shrinks, since getArea would afterwards give
    // the new one. The ball itself becomes the first small one, so the loop adds nine more, and
    // the total of ten already counted stays right.
    _totalBallArea -= ball->getArea();
    ball->changeToSmallBall(smallRadius());
    _totalBallArea += ball->getArea();
    for (int i = 1; i < kBallsPerBigBall; ++i) {
        // Drawn before the call, so that the radius always takes its random number ahead of the
        // offsets in scattered.
        const float radius = smallRadius();
        addBall(*group, scattered(ball->getPosition()), radius, ball->getResColor(), ball->isMiniEventBall(), false);
    }
}

// Only the list forgets the pin; its node is left alone, unlike in removeBall. From then on a new
// pin skin passes it by.
void LevelField::forgetPin(Pin* pin) {
    std::erase(_pins, pin);
}

void LevelField::removeBall(Ball* ball) {
    // The group's reference keeps the ball alive while it leaves its parent. Erasing first could
    // destroy it before this call.
    ball->removeFromParent();
    if (BallGroup* group = findGroupOf(ball)) std::erase(*group, ball);
}

void LevelField::removeBomb(Bomb* bomb) {
    bomb->removeFromParent();
    std::erase(_bombs, bomb);
}

// The boundary is the field's own body, so detaching that is enough. LevelFlow does this as play
// ends, and balls that leave the level afterwards touch nothing.
void LevelField::removeBoundary() {
    PhysicsBody::detach(this);
}

void LevelField::setPinSkin(Skin* skin) {
    for (Pin* pin : _pins) pin->setSkin(skin);
}

void LevelField::setWallSkin(Skin* skin) {
    for (size_t i = 0; i < _walls.size(); ++i) {
        if (_walls[i]) _walls[i]->setSkin(skin, _puzzle->curves[i]);
    }
}

void LevelField::setBallSkin(Skin* skin) {
    for (Ball* ball : getBalls()) ball->setSkin(skin);
}
