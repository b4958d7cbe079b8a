/*
 * Builds the truck from its skin and carries it through its departure. The body's walls, the
 * collect line and the cargo space all derive from getBed(), so a new skin means a new body.
 * driveAway() schedules takeOff() and the gears of speedUp(); the moving body then reports through
 * setPosition(), which notices when the truck has left the screen and queues the stored callback.
 * resetWinState() can cut this short at any point.
 */
#include "game/level/objects/Bowl.h"

#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Screen.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/app/Sounds.h"
#include "game/level/objects/Effects.h"
#include "game/level/objects/LevelBody.h"
#include "game/level/objects/LuckyTicket.h"
#include "game/player/skins/SkinManager.h"

using namespace engine;

namespace {

constexpr float kBedFloor = -47;
constexpr float kBedRim = 94;
constexpr float kWallRadius = 20;
constexpr float kCollectLineRadius = 10;
constexpr float kCollectLineInset = 3;

constexpr int kIdleTag = 999;
constexpr Vec2 kSmileOffset{92, 70};
constexpr Vec2 kFireworksOffset{-52, -18};
constexpr float kLoadedTicketScale = 0.24f;
constexpr float kLoadedTicketTilt = -12;

// The truck gains speed in steps.
constexpr int kGears = 20;
// 1000 / 20 gives 50 pixels per second for each gear, and 20 gears of 0.07 s reach top speed in
// about 1.4 s.
constexpr float kSpeedPerGear = Bowl::kTopSpeed / kGears;
constexpr float kSecondsPerGear = 0.07f;
/// How far past the screen's right edge the truck's middle is when its tail has gone.
constexpr float kOffScreen = 150;

/// Beds with a rounded bottom have their corners filled with rods of this radius; 0 for the others.
float cornerRadius(int skinId) {
    return skinId == 7 ? 40 : skinId == kBonusSkinId ? 48 : 0;
}

std::string pictureOf(const Skin& skin) {
    return SkinManager::skinCar()->getSkinFilePath(skin.getId(), skin.getEventId());
}

/// Keeps the smoke at the exhaust while the truck gathers speed.
Action* followTheExhaust() {
    // The ten growing steps cover 331 pixels in the first second; the last move adds 1320 in 1.4
    // s.
    std::vector<Action*> moves;
    for (float step : {5, 8, 13, 20, 29, 38, 45, 53, 58, 62}) moves.push_back(moveBy(0.1f, {step, 0}));
    moves.push_back(moveBy(1.4f, {1320, 0}));
    return sequence(moves);
}

}  // namespace

bool Bowl::init(bool /*bonus*/, Skin* skin) {
    if (!initWithFile(pictureOf(*skin))) return false;
    _skin = skin;
    _shadow = orrin::makeSprite(this, "game/img_pickup_shadow.png");
    layShadow();
    setAnchorPoint({0.5f, 0});
    setName("node_bowl");
    buildPhysics();
    return true;
}

void Bowl::setSkin(Skin* skin) {
    _skin = skin;
    setSpriteFrame(pictureOf(*skin));
    buildPhysics();
    layShadow();
    // Once the ticket has landed it is a child of the truck, and its place depends on the skin.
    if (Node* ticket = getChildByName(LuckyTicket::kTicketName)) ticket->setPosition(getTicketPlace());
}

void Bowl::layShadow() {
    if (!_shadow) return;
    const float width = getContentSize().width;
    _shadow->setLocalZOrder(-1);
    _shadow->setPosition(width / 2, 0);
    _shadow->setScaleX(width / _shadow->getContentSize().width);
}

Rect Bowl::getBed() const {
    const Vec2 centre = _skin->getVec2("carCenterOffset");
    return Rect::between(centre + Vec2(_skin->getInt("physicsMinX"), kBedFloor),
                         centre + Vec2(_skin->getInt("physicsMaxX"), kBedRim + _skin->getInt("carHeightOffset")));
}

void Bowl::buildPhysics() {
    const Rect bed = getBed();
    const Vec2 leftCorner(bed.minX(), bed.minY());
    const Vec2 rightCorner(bed.maxX(), bed.minY());

    _body = attachLevelBody(this, PhysicsBody::Type::kKinematic);
    _body->setPositionOffset(kBodyOffset);
    // Down the left wall, across the floor and up the right wall; the top stays open for the
    // balls.
    _body->addChain({{bed.minX(), bed.maxY()}, leftCorner, rightCorner, {bed.maxX(), bed.maxY()}}, kSolidMaterial,
                    kWallRadius);
    if (const float radius = cornerRadius(_skin->getId()); radius > 0) {
        // Each rod lies at 45 degrees across its corner, centred on it, so its round side bulges
        // into the bed by the full radius.
        _body->addSegment(leftCorner + Vec2(-20, 20), leftCorner + Vec2(20, -20), kSolidMaterial, radius);
        _body->addSegment(rightCorner + Vec2(-20, -20), rightCorner + Vec2(20, 20), kSolidMaterial, radius);
    }
    const Rect line = bed.grown(-kCollectLineInset, 0);
    _body->addSegment({line.minX(), line.maxY()}, {line.maxX(), line.maxY()}, {}, kCollectLineRadius)
        ->setTag(kCollectLineTag);
}

Rect Bowl::getCargoSpace() const {
    // The bed is made of centre lines, so the walls' radius comes off to reach their inner faces.
    // The shift below turns coordinates around the body's origin into the truck's own.
    const Rect inside = getBed().grown(-kWallRadius, -kWallRadius);
    return {inside.origin + getContentSize().center() + kBodyOffset, inside.size};
}

float Bowl::getArea() const {
    const Size space = getCargoSpace().size;
    return space.width * space.height;
}

Vec2 Bowl::getBoxSmokeOffset() const {
    return _skin->getVec2("boxSmoke") + Vec2(-50, 70);
}

Vec2 Bowl::getTicketPlace() const {
    return getContentSize().center() + _skin->getVec2("luckyTicket");
}

void Bowl::idling() {
    // Another endless action on the same scale would fight the first, so one call is enough.
    if (std::exchange(_idling, true)) return;
    runAction(repeatForever(sequence(scaleTo(0.2f, 1, 1.015f), scaleTo(0.15f, 1))), kIdleTag);
}

void Bowl::driveAway(float delay, std::function<void()> done) {
    // Raised before the delay has passed, so setPosition() watches for the screen's edge from here
    // on.
    _driving = true;
    _onDrivenAway = std::move(done);
    showSmile();
    runAction(sequence(engine::delay(delay), call([this] { takeOff(); })));
    speedUp(delay);
    runAction(call([this] {
        for (const char* file : {"particle/fireworks_s.plist", "particle/fireworks_s_2.plist"}) {
            playParticles(this, file, getContentSize().center() + kFireworksOffset, -1);
        }
    }));
    Sounds::playEffect(Sounds::EffectType::kBang);
}

void Bowl::showSmile() {
    const int face = random::integer(0, SkinManager::activeEmoj()->getInt("smileMax"));
    _smile = makeEmoji(this, format("done_pic_smile_%d.png", face));
    if (!_smile) return;
    _smile->setPosition(getContentSize().center() + kSmileOffset);
    _smile->setScale(0);
    // The turns add up to zero (-5 + 10 - 5), so the smile ends upright.
    Action* wobble = sequence(rotateBy(0.1f, -5), rotateBy(0.2f, 10), rotateBy(0.1f, -5));
    _smile->runAction(sequence(scaleTo(0.3f, 1), repeat(wobble, 2)));
}

void Bowl::takeOff() {
    setLocalZOrder(1);
    for (const char* file : {"particle/car_smoke.plist", "particle/car_smoke_2.plist"}) {
        // The smoke belongs to the parent, so it does not move with the truck and needs its own
        // moves to keep up.
        Node* smoke = playParticles(getParent(), file, getPosition() + _skin->getVec2("smokeOffset"));
        if (!smoke) continue;
        smoke->runAction(sequence(followTheExhaust(), call(guarded(this, [this] { removeSmoke(0); }))));
        _smoke.emplace_back(smoke);
    }
    Sounds::playEffect(Sounds::EffectType::kDrive);
    stopActionByTag(kIdleTag);
    runAction(repeat(sequence(scaleTo(0.1f, 1, 1.06f), scaleTo(0.07f, 1)), 2));
}

void Bowl::speedUp(float delay) {
    // The wheels start 0.1 s after takeOff(). Gear 10, for example, sets 500 pixels per second;
    // the last gear's speed then stays until something else sets it.
    std::vector<Action*> gears{engine::delay(delay + 0.1f)};
    for (int gear = 1; gear <= kGears; ++gear) {
        gears.push_back(call([this, gear] { _body->setVelocity({kSpeedPerGear * gear, 0}); }));
        gears.push_back(engine::delay(kSecondsPerGear));
    }
    runAction(sequence(gears));
}

void Bowl::setPosition(Vec2 position) {
    Sprite::setPosition(position);
    // On a screen 1080 wide, the departure ends when x reaches 1230.
    if (!_driving || position.x < orrin::getVisibleSize().width + kOffScreen) return;
    // Cleared first, so that further steps beyond the edge do not queue the callback again.
    _driving = false;
    // It is the physics step that moves the truck, and the level must not be taken apart in the middle of one.
    if (_onDrivenAway) runAction(call(_onDrivenAway));
}

void Bowl::resetWinState() {
    // Both this and stopping the actions are needed: the flag keeps setPosition() from queuing the
    // callback, and the stop drops a pending take-off, the remaining gears and a callback already
    // queued.
    _driving = false;
    stopAllActions();
    removeSmoke(0);
    discard(_smile);
    _body->setVelocity({});
}

void Bowl::removeSmoke(float delay) {
    for (Node* smoke : std::exchange(_smoke, {})) {
        // Smoke that has already left its parent needs no removal.
        if (smoke->getParent()) smoke->runAction(sequence(engine::delay(delay), removeSelf()));
    }
}

void Bowl::blownUp() {
    if (std::exchange(_blownUp, true)) return;
    if (_shadow) _shadow->setVisible(false);
    // To one side or the other, and a little downwards.
    const float side = random::unit() > 0.5f ? -30 : 185;
    // The angle falls between -30 and -5 degrees, or between 185 and 210.
    const Vec2 direction = Vec2::fromAngle(toRadians(side + random::real(0, 25)));
    _body->setVelocity(direction * random::integer(500, 600));
    _body->setAngularVelocity(random::integer(6, 10));
}

void Bowl::runLuckyTicketAnimation(std::function<void()> done) {
    if (Scene* scene = getScene()) {
        scene->addChild(engine::create<LuckyTicket>(this, std::move(done)), orrin::kLoadingZOrder);
    }
}

void Bowl::makeRoomForLoad() {
    Node* ticket = getChildByName(LuckyTicket::kTicketName);
    // The ticket is looked for first: a call made before it has landed leaves `_loaded` false, so
    // a later call can still shrink it.
    if (!ticket || std::exchange(_loaded, true)) return;
    ticket->runAction(spawn(scaleTo(kFadeSeconds, kLoadedTicketScale), rotateTo(kFadeSeconds, kLoadedTicketTilt)));
}
