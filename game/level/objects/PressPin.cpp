/*
 * Slides a rod between its full length and a 40-pixel stub by scaling the node along its x axis.
 * openPin() flips `_extended` first and then animates towards the scale and the arrow angle that
 * follow from it. setScale() corrects the pictures on the way, and `_busy` holds off further taps
 * until the slide ends.
 */
#include "game/level/objects/PressPin.h"

#include "Velko/Classes/util/NodeUtils.h"
#include "engine/actions/Actions.h"
#include "engine/render/Scale9Sprite.h"
#include "game/app/Sounds.h"
#include "game/level/model/Puzzle.h"
#include "game/level/objects/LevelBody.h"

using namespace engine;

namespace {

constexpr float kThickness = 15;
constexpr float kStubLength = 40;
constexpr float kSlideSpeed = 600;  ///< Pixels per second, for rods long enough to need more than the least time.
constexpr float kLeastSlideSeconds = 0.5f;

}  // namespace

bool PressPin::init(const PressPinData& data) {
    _rod = {data.pin.head, data.pin.tail};
    _extended = data.extended;
    // restingScale() divides by the length.
    return _rod.length() > 0;
}

void PressPin::initPhysics(bool withoutBody) {
    const float length = _rod.length();
    // Clears what an earlier call built, so this can run again.
    removeAllChildren();
    PhysicsBody::detach(this);
    setPosition(_rod.head);
    setContentSize({length, 0});
    setRotation(_rod.rotation());
    if (!withoutBody) {
        attachLevelBody(this, PhysicsBody::Type::kKinematic)
            ->addSegment({-length / 2, 0}, {length / 2, 0}, kSolidMaterial, kThickness / 2);
    }

    _bar = orrin::makeScale9Sprite(this, "pin/img_pin_special.png", {1, 1, 15, 15});
    _button = orrin::makeSprite(this, "pin/btn_special.png");
    _arrow = _button ? orrin::makeSprite(_button, "pin/arrow.png") : nullptr;
    if (_bar) _bar->setAnchorPoint({0, 0.5f});
    if (_arrow) {
        _arrow->setPosition(orrin::getCenter(_button));
        _arrow->setRotation(arrowRotation());
    }
    for (Node* piece : getChildren()) piece->setScaleY(_rod.pointsLeft() ? -1 : 1);
    // Comes last, as the pieces must exist to be fitted to the scale.
    setScaleX(restingScale());
}

float PressPin::getReach() const {
    return _button ? std::max(_button->getContentSize().width, _button->getContentSize().height) / 2 : kThickness / 2;
}

float PressPin::restingScale() const {
    return _extended ? 1 : kStubLength / _rod.length();
}

void PressPin::openPin() {
    if (_busy) return;
    // isExtended() still tells the old state here.
    if (onPressed) onPressed(this);
    Sounds::playEffect(Sounds::EffectType::kClick);
    Sounds::playEffect(Sounds::EffectType::kMoveablePin);

    _busy = true;
    _extended = !_extended;
    // A rod of 400 takes (400 - 40) / 600 = 0.6 seconds; up to a length of 340 it is 0.5.
    const float seconds = std::max((_rod.length() - kStubLength) / kSlideSpeed, kLeastSlideSeconds);
    runAction(sequence(scaleTo(seconds, restingScale(), 1), call([this] {
                           _busy = false;
                           Sounds::stopEffect(Sounds::EffectType::kMoveablePin);
                       })));
    if (_arrow) _arrow->runAction(rotateTo(seconds, arrowRotation()));
}

/// Scaling the node is what shortens the body. The pictures undo the scale, so that they are not squashed.
void PressPin::setScale(float x, float y) {
    Node::setScale(x, y);
    // At scale 0.2 a rod of 200 gets a bar 40 wide at scale 5, which shows as 40 pixels. The scale
    // must not be 0. The arrow hangs on the button and needs no correction of its own.
    for (Node* piece : getChildren()) piece->setScaleX(1 / x);
    if (_bar) _bar->setContentSize({_rod.length() * x, kThickness});
}

float PressPin::getDistanceFromPoint(Vec2 point) const {
    const Rod shown{convertToWorldSpace({}), convertToWorldSpace({_rod.length(), 0})};
    // The head counts in all directions, so the button can also be touched from in front, where
    // the rod itself is out of reach.
    return std::min(point.distance(shown.head), shown.distanceTo(point));
}

bool PressPin::onTouchBegan(const Touch& touch) {
    return !_busy && isNearestTo(touch.location);
}

void PressPin::onTouchEnded(const Touch& touch) {
    if (isTap(touch)) openPin();
}
