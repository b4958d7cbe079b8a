/*
 * Draws a rod with its solid body and lets a drag or a tap pull it out. Drags are measured along
 * the pull direction; past 20 pixels, or on a tap, removePin() takes over and slides the node
 * away. `_pulled` is set once, and from then on the pin ignores drags and is out of reach for new
 * touches. The tutorial finger lives beside the pin, so it has to be taken away separately.
 */
#include "game/level/objects/Pin.h"

#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Vibration.h"
#include "engine/actions/Actions.h"
#include "engine/render/Scale9Sprite.h"
#include "game/app/Sounds.h"
#include "game/level/model/Puzzle.h"
#include "game/level/objects/Effects.h"
#include "game/level/objects/LevelBody.h"
#include "game/level/objects/TutorialFinger.h"
#include "game/player/skins/SkinManager.h"

using namespace engine;

namespace {

/// The rod follows the finger this far before it lets go.
constexpr float kPullDistance = 20;
constexpr float kSlideDistance = 1000;
constexpr float kSlideSeconds = 0.3f;
constexpr Vec2 kShadowOffset{0, -3};

/// The finger's swipe starts and ends this far from the pin's middle.
constexpr float kHintReach = 100;
constexpr int kFingerZ = 10;

}  // namespace

bool Pin::init(const PinData& data) {
    _rod = {data.head, data.tail};
    return true;
}

void Pin::setSkin(Skin* skin) {
    const auto thickness = static_cast<float>(skin->getInt("physicsHeight"));
    const Rect capInsets(skin->getVec2("scale9Pos"), {thickness, thickness});
    const std::string path = SkinManager::skinPin()->getSkinFilePath(skin->getId(), skin->getEventId());
    // A rod pointing left is turned by more than a quarter circle, which leaves the picture upside
    // down unless it is mirrored.
    const bool upsideDown = skin->getInt("flipY") != 0 && _rod.pointsLeft();

    const auto lay = [&](const std::string& picture, Vec2 offset) {
        Scale9Sprite* sprite = orrin::makeScale9Sprite(this, picture, capInsets);
        if (!sprite) return;
        sprite->setContentSize({_rod.length(), sprite->getOriginalSize().height});
        sprite->setPosition(_rod.middle() + offset);
        sprite->setRotation(_rod.rotation());
        sprite->setScaleY(upsideDown ? -1 : 1);
        // Two pictures 40 high give 43, since the shadow lies 3 lower.
        _girth = std::max(_girth, sprite->getContentSize().height + std::abs(offset.y));
    };
    removeAllChildren();
    _girth = 0;
    if (skin->getInt("showBg") == 1) lay(path + "_2.png", kShadowOffset);
    lay(path + ".png", {});

    attachLevelBody(this, PhysicsBody::Type::kKinematic)
        ->addSegment(_rod.head, _rod.tail, kSolidMaterial, thickness / 2);
}

void Pin::removePin() {
    if (_pulled) return;
    shortVibrate();
    // Set before the callback, so that a second call from there does nothing.
    _pulled = true;
    removeTutorialFinger();
    if (_onPulled) _onPulled(this);
    Sounds::playEffect(Sounds::EffectType::kPull);
    // The body follows the node, so the balls roll off as the rod slides away.
    runAction(sequence(moveBy(kSlideSeconds, pullDirection() * kSlideDistance), removeSelf()));
}

void Pin::setTutorialStep(bool current) {
    // Stays on from here, so while `_forceCurrentStep` is on, a pin that is not current refuses
    // touches.
    _inTutorial = true;
    _isCurrentStep = current;
    if (current) {
        runTutorialAnimation();
    } else {
        removeTutorialFinger();
    }
}

void Pin::runTutorialAnimation() {
    if (_finger || !getParent()) return;
    _finger = engine::create<TutorialFinger>();
    if (!_finger) return;
    getParent()->addChild(_finger, kFingerZ);

    const Vec2 middle = _rod.middle() + getPosition();
    const Vec2 reach = pullDirection() * kHintReach;
    // With the head at (100, 0) and the tail at (300, 0), the finger swipes from (300, 0) to (100,
    // 0).
    _finger->setPosition(middle - reach);
    _finger->runAction(repeatForever(sequence(place(middle - reach), _finger->appearAndPress(),
                                              moveTo(0.6f, middle + reach), TutorialFinger::vanish())));
}

void Pin::removeTutorialFinger() {
    discard(_finger);
}

float Pin::getDistanceFromPoint(Vec2 point) const {
    // A pulled pin must not win touches from its neighbours while it slides off.
    if (_pulled) return Rod::kOutOfReach;
    return Rod{convertToWorldSpace(_rod.head), convertToWorldSpace(_rod.tail)}.distanceTo(point);
}

bool Pin::onTouchBegan(const Touch& touch) {
    const bool mustWait = _inTutorial && _forceCurrentStep && !_isCurrentStep;
    return !mustWait && isNearestTo(touch.location);
}

void Pin::onTouchMoved(const Touch& touch) {
    if (_pulled) return;
    // Only the part along the rod counts: 12 pixels towards the head and 30 sideways move the pin
    // by 12.
    const float drawnOut = (touch.location - touch.startLocation).dot(pullDirection());
    if (drawnOut > kPullDistance) {
        removePin();
    } else if (drawnOut > 0) {
        setPosition(pullDirection() * drawnOut);
    }
}

void Pin::onTouchEnded(const Touch& touch) {
    if (isTap(touch)) removePin();
    // Snaps back after too short a drag. A pulled pin is left alone, as its slide is running.
    if (!_pulled) setPosition({});
}

void Pin::onTouchCancelled(const Touch&) {
    if (!_pulled) setPosition({});
}

void Pin::removeFromParent(bool cleanup) {
    // The finger is the parent's child and would stay behind.
    removeTutorialFinger();
    PinBase::removeFromParent(cleanup);
}
