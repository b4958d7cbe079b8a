/*
 * Gives a ball its picture, body, colour and sounds, most of them taken from its skin. `init`
 * stores what kind of ball it is first, since the picture and the body are both chosen from it,
 * and `setSkin` repeats those choices later. A colour change is scheduled by `setColorful` and
 * carried out by `takeColor`. For packing, a ball that is not big swaps its outline for a smaller
 * circle, and from then on a new skin changes only its look.
 */
#include "game/level/objects/Ball.h"

#include "Velko/Classes/util/CheckedFormat.h"
#include "Velko/Classes/util/ColorUtils.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/Vibration.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "game/app/Sounds.h"
#include "game/events/mini/MiniEventManager.h"
#include "game/level/objects/Effects.h"
#include "game/level/objects/LevelBody.h"
#include "game/player/skins/SkinManager.h"

using namespace engine;

namespace {

constexpr PhysicsMaterial kMaterial{.density = 0.01f, .restitution = 0.8f, .friction = 0.1f};
constexpr PhysicsMaterial kBigMaterial{.density = 0.02f, .restitution = 0.8f, .friction = 0.1f};

// Room needed in the truck, in squares of the radius.
constexpr float kAreaFactor = 4;
constexpr float kBigAreaFactor = 7;
constexpr float kLargestPackingFactor = 0.8f;
constexpr float kSmallestPackedRadius = 3;

/// Only a delay below this, in seconds, hurries a pending change of colour.
constexpr float kHurryingDelay = 0.04f;
constexpr int kPuffScatter = 50;
constexpr Color3B kBonusParticleColor = Color3B::hex(0xFFF600);

/// A whole heap changes colour within moments; one pop in this many seconds is plenty.
constexpr float kPopSeconds = 0.03f;
// Shared by all balls, so that one pop speaks for the heap. `init` clears it, so a flag left set
// does not mute the balls made next.
bool popSoundPlaying = false;

// No polygons stand for a plain circle, which `buildPhysics` then adds.
const std::vector<Ball::Polygon> kRound;
const std::vector<Ball::Polygon> kBonusOutline{{{-47.7f, 3},
                                                {-35.1f, -31.5f},
                                                {1.3f, -47.9f},
                                                {37, -31.7f},
                                                {48.5f, 1.7f},
                                                {34.2f, 34.9f},
                                                {0.1f, 47.5f},
                                                {-32.8f, 35.3f}}};

}  // namespace

int Ball::randomColor(const Skin& skin) {
    // Colours count from 1, and a `maxColor` below 1 still gives colour 1.
    return random::integer(1, std::max(skin.getInt("maxColor"), 1));
}

void Ball::playSkinSound(const Skin& skin, const char* sound) {
    // Despite its name, this is the highest variant number, not how many there are: 3 picks among
    // 0, 1, 2 and 3.
    const int last = skin.getInt("soundCount");
    const int variant = last > 0 ? random::integer(0, last) : 0;
    Sounds::playEffect(skin.isEventSkin() ? skin.getEventDir() + format("/sfx/%s_%d.mp3", sound, variant)
                                          : format("sfx/%s/%s_%d_%d.mp3", sound, sound, skin.getId(), variant));
}

bool Ball::init(float radius, int color, bool bonus, Skin* skin, bool eventBall, bool big) {
    _radius = radius;
    _color = color;
    _bonus = bonus;
    _skin = skin;
    _eventBall = eventBall;
    _big = big;

    _sprite = orrin::make<Sprite>(this);
    _sprite->setSpriteFrame(getBallResource());
    buildPhysics();
    // Picture and shapes are made for `kArtRadius`, and the node's scale brings both to the wanted
    // size.
    setScale(radius / kArtRadius);
    popSoundPlaying = false;
    if (eventBall) setLocalZOrder(random::unit() > 0.5f ? 1 : -1);
    return true;
}

void Ball::setSkin(Skin* skin) {
    if (_bonus) return;
    _skin = skin;
    if (_eventBall) return;
    // Colours are numbered within a skin, so a coloured ball draws a new one that the new skin
    // has.
    if (isColorful()) _color = randomColor(*skin);
    _sprite->setSpriteFrame(getBallResource());
    // A packed ball keeps its reduced circle; building the body again would bring back the full
    // outline.
    if (_collisionReduced) return;
    setRotation(0);
    buildPhysics();
}

std::string Ball::getBallResource() const {
    if (_eventBall) return "minievent/event_ball.png";
    const std::string pattern = SkinManager::skinBall()->getSkinFrameFormat(_skin->getId(), _skin->getEventId());
    // A pattern that cannot be filled with the colour is used as the frame name itself.
    return orrin::tryFormat(pattern, {_color}).value_or(pattern);
}

Color4F Ball::getParticalColor() const {
    if (_eventBall) return MiniEventManager::shared()->getEventBallColor();
    if (_bonus) return Color4B(kBonusParticleColor);
    return orrin::toColor4B(_skin->getString(format("color_%d", _color)));
}

float Ball::getArea() const {
    // A small ball of radius 10 needs 400, a big one of radius 40 needs 11,200. Once `_big` is
    // cleared, the smaller factor applies.
    return _radius * _radius * (_big ? kBigAreaFactor : kAreaFactor);
}

const std::vector<Ball::Polygon>& Ball::getOutlines() const {
    if (_bonus) return kBonusOutline;
    return _eventBall ? kRound : getOutlines(_skin);
}

const std::vector<Ball::Polygon>& Ball::getOutlines(Skin* skin) {
    if (skin->isEventSkin()) return skin->getEventBallPhysics();
    const auto id = static_cast<size_t>(skin->getId());
    // An id past the table gives a circle, and so does a negative one, which becomes a huge number
    // when made unsigned.
    return id < ballPolygons.size() ? ballPolygons[id] : kRound;
}

void Ball::buildPhysics() {
    _body = attachLevelBody(this, PhysicsBody::Type::kDynamic, BodyKind::kBall);
    _body->setVelocityLimit(kVelocityLimit);

    const PhysicsMaterial& material = _big ? kBigMaterial : kMaterial;
    const std::vector<Polygon>& outlines = getOutlines();
    if (outlines.empty()) _body->addCircle(kArtRadius, material);
    for (const Polygon& outline : outlines) _body->addPolygon(outline, material);
}

void Ball::setColorful(float delay) {
    if (isColorful() || _eventBall) return;
    if (_changingColor) {
        // A pending change can be brought forward once, and only by a short delay: while one
        // waits, a call with 0.03 gets through and a call with 0.05 does not.
        if (_colorChangeHurried || delay >= kHurryingDelay) return;
        _colorChangeHurried = true;
    }
    _changingColor = true;
    scheduleOnce([this] { takeColor(); }, delay, "changingColor");
}

void Ball::takeColor() {
    _changingColor = false;
    _color = randomColor(*_skin);
    _sprite->setSpriteFrame(getBallResource());

    const int dx = random::integer(-kPuffScatter, kPuffScatter);
    const int dy = random::integer(-kPuffScatter, kPuffScatter);
    // The puff goes to the parent's parent, so the ball must still have a parent when the delay
    // ends.
    playColorPuff(getParent()->getParent(), getPosition() + Vec2(dx, dy), getParticalColor());

    // Every ball has changed its picture and puffed by now; only the one that finds the flag clear
    // goes on to sound and vibrate, and it clears the flag again after `kPopSeconds`.
    if (std::exchange(popSoundPlaying, true)) return;
    playSoundsBallColorChange();
    shortVibrate();
    runAction(sequence(delay(kPopSeconds), call([] { popSoundPlaying = false; })));
}

void Ball::playSoundsBallColorChange() const {
    playSkinSound(*_skin, "pop_meet");
}

void Ball::changeToSmallBall(float radius) {
    // Works once, and only on a big ball. The body is not rebuilt; its shapes follow the node's
    // scale.
    if (!std::exchange(_big, false)) return;
    _radius = radius;
    setScale(radius / kArtRadius);
}

void Ball::reduceCollisionRadius(float factor) {
    if (_big || _collisionReduced) return;
    shrinkRadius(factor);
    // The radius and the flag change at once, but the shapes only when the action runs.
    // `setPositionAndRadius` does both within the call.
    runAction(call([this] { reducePhysicsRadius(); }));
}

void Ball::setPositionAndRadius(Vec2 position, float factor) {
    // A big ball is only moved and keeps its size.
    if (!_big) {
        shrinkRadius(factor);
        reducePhysicsRadius();
    }
    setPosition(position);
}

void Ball::shrinkRadius(float factor) {
    _collisionReduced = true;
    // Reckoned from the scale, which still holds the full size, so repeated calls do not shrink
    // the ball further and further. A ball of 10 with factor 0.9 is capped at 8; one of 5 with
    // factor 0.5 would be 2.5 and is raised to 3.
    _radius = std::max(std::min(factor, kLargestPackingFactor) * getScale() * kArtRadius, kSmallestPackedRadius);
}

void Ball::reducePhysicsRadius() {
    // The old outline must go first, or the ball would still collide at full size. At scale 0.5, a
    // radius of 8 needs a circle of 16.
    _body->removeAllShapes();
    // The radius is in final pixels, and the node's scale will be applied to the shape.
    _body->addCircle(_radius / getScale(), kMaterial);
    _body->setAngularVelocity(0);
}
