/*
 * Builds a switchable magnet from its bar, a sensor and two flow effects, and tells what force
 * acts at a point. `_red` decides the look, the flow and the force: a switch flips it, then
 * rebuilds bar and flow to match. `_busy` blocks touches for a moment after each switch. The arrow
 * and the particles are the parent's children, so they can be made only once there is a parent,
 * and are taken away on exit.
 */
#include "game/level/objects/Magnet.h"

#include "Velko/Classes/util/InputEvents.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Scale9Sprite.h"
#include "game/app/Sounds.h"
#include "game/level/model/Puzzle.h"
#include "game/level/objects/Effects.h"
#include "game/level/objects/LevelBody.h"
#include "game/level/objects/MagnetArrow.h"

using namespace engine;

namespace {

constexpr float kThickness = 24;
constexpr float kFieldDepth = 300;
constexpr float kStrength = 40;

// The arrow and the particles travel between these distances from the bar.
constexpr float kFlowNear = 15;
constexpr float kFlowFar = 90;

constexpr float kTouchReach = 15;
constexpr float kTapSlop = 15;
constexpr float kSwipeLength = 40;
constexpr float kBusySeconds = 0.4f;

}  // namespace

bool Magnet::init(const MagnetData& data) {
    _rod = {data.pin.head, data.pin.tail};
    _red = data.red;
    return true;
}

void Magnet::initPhysics() {
    updateMagnet();
    PhysicsBody* body = attachLevelBody(this, PhysicsBody::Type::kKinematic, BodyKind::kMagnet);
    // A rod of no length spans no field, so its body gets no sensor.
    if (_rod.length() == 0) return;
    const Vec2 depth = normal() * kFieldDepth;
    body->addPolygon({_rod.head, _rod.tail, _rod.tail + depth, _rod.head + depth}, {})->setSensor(true);
}

Vec2 Magnet::getForce(Vec2 point) const {
    const Vec2 fromHead = convertToNodeSpace(point) - _rod.head;
    // In the bar's own frame x runs from head to tail and y into the field. Here y may go from -12
    // to 312, so the bar's thickness counts as field too.
    const Rect field(0, -kThickness / 2, _rod.length(), kThickness + kFieldDepth);
    if (!field.contains({fromHead.dot(_rod.direction()), fromHead.dot(normal())})) return {};
    return normal() * (_red ? kStrength : -kStrength);
}

void Magnet::magnetClicked() {
    // Set before updateMagnet(), which swings the horseshoe round only while this is on.
    _busy = true;
    scheduleOnce([this] { _busy = false; }, kBusySeconds, "busy");
    _red = !_red;
    updateMagnet();
    Sounds::playEffect(Sounds::EffectType::kChallengeMagnet);
    if (_onSwitched) _onSwitched();
}

void Magnet::removeParticle() {
    discard(_particles);
}

void Magnet::updateMagnet() {
    rebuildBar();
    showFlow();
}

void Magnet::rebuildBar() {
    // The old bar fades on top of the new one, which reads as a change of colour.
    int z = 0;
    // The old shadow goes to 1 and the old bar to 2, above the new pair at -1 and 0.
    for (Node* old : {_barShadow, _bar}) {
        if (old) old->setLocalZOrder(++z);
    }
    // The horseshoe is a child of the old bar and would otherwise fade along with it.
    discard(_horseshoe);
    fadeOutAndRemove(_barShadow);
    fadeOutAndRemove(_bar);
    _barShadow = layBar(_red ? "magnet/pipe_2_r.png" : "magnet/pipe_2_b.png", {0, -3}, -1);
    _bar = layBar(_red ? "magnet/pipe_r.png" : "magnet/pipe_b.png", {}, 0);

    _horseshoe = _bar ? orrin::makeSprite(_bar, "magnet/img_magnet.png") : nullptr;
    if (!_horseshoe) return;
    _horseshoe->setAnchorPoint({0.5f, 0});
    _horseshoe->setPosition(_rod.length() / 2, 10);
    _horseshoe->setRotation(180);
    _horseshoe->setLocalZOrder(-1);
    const float facing = _red ? 1 : -1;
    // After a switch the horseshoe starts mirrored and swings round: to red, from -1 to 1. On the
    // first build it stands the right way at once.
    _horseshoe->setScaleX(_busy ? -facing : facing);
    if (_busy) _horseshoe->runAction(scaleTo(kFadeSeconds, facing, 1));
}

Node* Magnet::layBar(const char* picture, Vec2 offset, int z) {
    Scale9Sprite* bar = orrin::makeScale9Sprite(this, picture, {10, 10, 2, 2});
    if (!bar) return nullptr;
    bar->setContentSize({_rod.length(), kThickness});
    bar->setPosition(_rod.middle() + offset);
    bar->setRotation(_rod.rotation());
    bar->setLocalZOrder(z);
    bar->setCascadeOpacityEnabled(true);
    return bar;
}

void Magnet::showFlow() {
    // Red flows outwards, from 15 to 90 pixels off the bar, and blue inwards, from 90 to 15.
    const Vec2 start = _rod.middle() + normal() * (_red ? kFlowNear : kFlowFar);
    const Vec2 end = _rod.middle() + normal() * (_red ? kFlowFar : kFlowNear);
    const float heading = _rod.rotation() + (_red ? 0 : 180);

    removeParticle();
    _particles = ParticleSystem::create(_red ? "particle/magnet_red.plist" : "particle/magnet_blue.plist");
    if (_particles) {
        _particles->setPosition(start);
        _particles->setRotation(heading);
        getParent()->addChild(_particles, -1);
    }

    // The old arrow must stay alive until the new one has copied its place. For a rod of no length
    // start equals end, which the arrow's init() refuses.
    const RefPtr<MagnetArrow> old = std::exchange(_arrow, engine::create<MagnetArrow>(_red, start, end, heading));
    if (!_arrow) return;
    getParent()->addChild(_arrow, -1);
    if (old) {
        _arrow->takeOverFrom(*old);
    } else {
        _arrow->loop();
    }
}

bool Magnet::onTouchBegan(const Touch& touch) {
    if (_busy) return false;
    _swipeHandled = false;
    return _rod.distanceTo(convertToNodeSpace(touch.location)) < kTouchReach ||
           (_horseshoe && _horseshoe->containsWorldPoint(touch.location));
}

void Magnet::onTouchMoved(const Touch& touch) {
    const Vec2 swipe = touch.location - touch.startLocation;
    if (_busy || _swipeHandled || swipe.length() <= kSwipeLength) return;
    // Only a swipe against the present force counts, and it must be more across the bar than along it.
    const float against = swipe.dot(normal()) * (_red ? -1 : 1);
    // With a red field pointing up, a swipe of (10, -45) gives 45 against 10 and switches; (50,
    // -45) does not.
    if (against <= std::abs(swipe.dot(_rod.direction()))) return;
    // One touch swipes the magnet over at most once, even if the finger moves on after the busy
    // time.
    _swipeHandled = true;
    magnetClicked();
}

void Magnet::onTouchEnded(const Touch& touch) {
    if (!_busy && !_swipeHandled && touch.location.distance(touch.startLocation) < kTapSlop) magnetClicked();
}

void Magnet::onEnter() {
    Node::onEnter();
    orrin::registerTouchEvents(this)->swallowsTouches = true;
}

void Magnet::onExit() {
    EventDispatcher::get().removeAllOf(this);
    discard(_arrow);
    removeParticle();
    Node::onExit();
}
