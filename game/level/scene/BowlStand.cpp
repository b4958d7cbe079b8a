#include "game/level/scene/BowlStand.h"

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Percent.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Screen.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "game/level/objects/Bowl.h"
#include "game/level/objects/BowlWall.h"
#include "game/level/objects/Effects.h"
#include "game/level/scene/Level.h"
#include "game/player/skins/SkinManager.h"

using namespace engine;

namespace {

constexpr Rect kRoadInsets{40, 75, 2, 2};
/// The only road so pale that it needs dark figures.
constexpr int kPaleRoad = 5;

constexpr float kLiftWidth = 388;
constexpr float kLiftBelowBowl = 58;
/// The bonus truck has its bed in the middle, and not at the back.
constexpr float kBonusLiftShift = -45;
constexpr float kWheelsInRoad = 12;
constexpr float kSinkDepth = 60;
constexpr float kSinkSpeed = 200;  ///< Pixels per second.
constexpr int kSinkTag = 999;

constexpr const char* kShadowNames[] = {"shadow_left", "shadow_right"};

/// The slabs reach this far below the screen's bottom, for a view that sinks below the level's foot.
constexpr float kSlabBelowScreen = 200;

/// From the slab's top to the screen's bottom while the view rests on the level's foot.
float heightAboveScreenBottom(float top) {
    return top - (Level::kViewHeight - orrin::getVisibleSize().height) / 2;
}

Scale9Sprite* addSlab(Node& field, Vec2 topMiddle, float width) {
    auto* slab = orrin::make<Scale9Sprite>(&field);
    slab->setAnchorPoint({0.5f, 1});
    slab->setPosition(topMiddle);
    slab->setContentSize({width, heightAboveScreenBottom(topMiddle.y) + kSlabBelowScreen});
    return slab;
}

}  // namespace

void BowlStand::build(Node& field, Vec2 bowlPosition, bool bonus, Skin* car) {
    const Vec2 centre = bowlPosition - Bowl::kBodyOffset;
    _liftRestY = centre.y - kLiftBelowBowl;
    _road = addSlab(field, {field.getContentSize().width / 2, _liftRestY - kSinkDepth},
                    orrin::getVisibleSize().width + 200);
    _lift = addSlab(field, {centre.x + (bonus ? kBonusLiftShift : 0), _liftRestY}, kLiftWidth);
    _lift->setLocalZOrder(1);
    addLiftShadows();

    _bowl = orrin::make<Bowl>(_lift, bonus, car);
    // A postcard's truck lives in the writable folder, where its picture may have been damaged.
    if (!_bowl) _bowl = orrin::make<Bowl>(_lift, bonus, car = SkinManager::skinCar()->getSkins().front());
    placeBowl(*car);
    _bowlWall = orrin::make<BowlWall>(&field, Bowl::kBodyOffset);
    _bowlWall->setPosition(centre);

    _percent = orrin::makeBoldLabel(_lift, orrin::formatPercent(0), 56);
    // On a short lift the figures move up, or they would sink off the screen.
    const float room = heightAboveScreenBottom(_road->getPositionY()) - _percent->getContentSize().height;
    orrin::Align(_percent).centerX().topMargin(std::clamp(room, 10.f, 36.f));
}

float BowlStand::getLowestPoint() const {
    float lowestInLift = _bowl->getBoundingBox().minY();
    // Once the truck has been won, the figures are gone from the lift.
    if (_percent->getParent() == _lift) lowestInLift = std::min(lowestInLift, _percent->getBoundingBox().minY());
    return _liftRestY - kSinkDepth - _lift->getContentSize().height + lowestInLift;
}

/// The shadows stay on the road while the lift sinks between them.
void BowlStand::addLiftShadows() {
    float x = 10;
    for (const char* name : kShadowNames) {
        Scale9Sprite* shadow = orrin::makeScale9Sprite(_lift, "game/img_road_shadow.png", {25, 25, 2, 2});
        if (!shadow) return;
        const float height = _lift->getContentSize().height;
        shadow->setName(name);
        shadow->setContentSize({52, height});
        shadow->setPosition(std::exchange(x, kLiftWidth - x), height / 2 - kSinkDepth - 1);
        orrin::resetParent(shadow, _road);
    }
}

void BowlStand::placeBowl(const Skin& car) {
    _bowl->setPosition(kLiftWidth / 2 + car.getInt("carOffsetX"), _lift->getContentSize().height - kWheelsInRoad);
}

void BowlStand::setCarSkin(Skin* car) {
    _bowl->setSkin(car);
    placeBowl(*car);
}

void BowlStand::setRoad(int number) {
    for (Scale9Sprite* slab : {_road, _lift}) {
        slab->setSpriteFrame(format("road/road_%d.png", number));
        slab->setCapInsets(kRoadInsets);
    }
    _percent->setTextColor(number == kPaleRoad ? kBlack : kWhite);
}

void BowlStand::showProgress(int percent, bool animated) {
    _percent->setString(orrin::formatPercent(percent));
    _bowl->makeRoomForLoad();
    const float y = std::min(_lift->getPositionY(), _liftRestY - kSinkDepth * percent / 100);
    if (animated) {
        runColletBallAnimation(y, nullptr);
    } else {
        _lift->setPositionY(y);
    }
}

void BowlStand::sinkToRoad(std::function<void()> done) {
    runColletBallAnimation(_liftRestY - kSinkDepth, std::move(done));
}

void BowlStand::runColletBallAnimation(float y, std::function<void()> done) {
    _lift->stopActionByTag(kSinkTag);
    Action* move = moveTo(std::abs(y - _lift->getPositionY()) / kSinkSpeed, {_lift->getPositionX(), y});
    _lift->runAction(sequence(move, done ? call(std::move(done)) : nullptr), kSinkTag);
}

void BowlStand::releaseBowl(Node& container, Node& scene) {
    orrin::resetParent(_bowl, &container);
    _bowl->setLocalZOrder(1);
    orrin::resetParent(_percent, &scene);
    for (const char* name : kShadowNames) fadeOutTree(_road->getChildByName(name));
    fadeOutTree(_lift);
}

void BowlStand::removeBowlWall(float delay) {
    if (Node* wall = std::exchange(_bowlWall, nullptr)) wall->runAction(sequence(engine::delay(delay), removeSelf()));
}
