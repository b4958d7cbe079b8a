/*
 * Builds small scenes from real level objects and has a finger work them. Each init() adds the
 * objects and then the shield; nothing is tapped until the matching show method starts the loop.
 * That loop runs as an action on the finger itself, so taking the finger away in stop() ends the
 * tapping too.
 */
#include "game/level/dialogs/TutorialDemos.h"

#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/widgets/ShallowTouches.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "game/level/model/Puzzle.h"
#include "game/level/objects/Ball.h"
#include "game/level/objects/BezierDraw.h"
#include "game/level/objects/Effects.h"
#include "game/level/objects/LevelBody.h"
#include "game/level/objects/Magnet.h"
#include "game/level/objects/PressPin.h"
#include "game/level/objects/PressPinBg.h"
#include "game/level/objects/TutorialFinger.h"
#include "game/level/scene/LevelSkins.h"
#include "game/player/skins/SkinManager.h"

using namespace engine;

namespace {

constexpr PressPinData kPressPin{{{400, 240}, {50, 240}}, true};

constexpr MagnetData kMagnet{{{401.4f, 172.63f}, {400.82f, 296.17f}}, false};
// Halfway between the magnet's two ends: (401.4 + 400.82) / 2 = 401.11 and (172.63 + 296.17) / 2 =
// 234.4. It has to follow when they change.
constexpr Vec2 kMagnetCentre{401.11f, 234.4f};

/// A rounded box with the magnet for its right side.
const BezierCurve kMagnetBox{{
    {401.1f, 233.4f}, {401.3f, 217.3f}, {400.7f, 200.6f}, {400.5f, 184.4f}, {400.8f, 165.6f}, {400, 160.6f},
    {367.9f, 160.3f}, {324.9f, 160.1f}, {282, 160},       {239, 159.9f},    {196.1f, 159.7f}, {153.1f, 159.6f},
    {110.2f, 159.4f}, {78.1f, 159.7f},  {77.3f, 165.3f},  {77.6f, 184.1f},  {77.6f, 200.3f},  {77.6f, 216.4f},
    {77.6f, 232.6f},  {77.6f, 248.8f},  {77.6f, 264.9f},  {77.6f, 281.1f},  {77.3f, 299.9f},  {78.1f, 305},
    {110.2f, 305.3f}, {153.1f, 305.4f}, {196.1f, 305.5f}, {239, 305.7f},    {282, 305.8f},    {324.9f, 306},
    {367.9f, 306.1f}, {400, 305.8f},    {400.8f, 300.7f}, {400.5f, 281.9f}, {400.7f, 265.7f}, {400.9f, 249.5f},
    {401.1f, 233.4f},
}};

// With three sizes this makes 15 balls.
constexpr int kBallsOfEachSize = 5;
constexpr std::pair<float, Vec2> kBallSizes[] = {{7, {239.8f, 234.1f}}, {12, {345.7f, 232.9f}}, {10, {149, 227.2f}}};

void keepApartFromLevel(const Node* node) {
    // The node must already have its body, so this comes after the step that makes it, such as
    // initPhysics().
    PhysicsBody::of(node)->setBitmasks(kDemoBitmask);
}

}  // namespace

void TutorialDemo::addShield() {
    addChild(engine::create<orrin::ShallowTouches>(), 100);
}

void TutorialDemo::tapForever(Vec2 place, std::function<void()> act, float linger, float rest) {
    // While a finger is at work, a further call changes nothing, so two loops never run at once.
    if (_finger || !(_finger = orrin::make<TutorialFinger>(this))) return;
    _finger->setPosition(place);
    _finger->runAction(repeatForever(sequence(_finger->appearAndPress(), call(std::move(act)), delay(linger),
                                              TutorialFinger::vanish(), delay(rest))));
}

void TutorialDemo::stop() {
    discard(_finger);
}

bool PressPinDemo::init() {
    // Goes in before the pin, to lie behind it.
    orrin::make<PressPinBg>(this, kPressPin.pin.head, kPressPin.pin.tail);
    _pressPin = orrin::make<PressPin>(this, kPressPin);
    _pressPin->initPhysics(true);
    addShield();
    return true;
}

void PressPinDemo::showPressPinTutorial() {
    tapForever(
        _pressPin->getPosition() + Vec2(-8, 0), [this] { _pressPin->openPin(); }, 0.4f, 0.6f);
}

bool MagnetDemo::init() {
    auto* box = orrin::make<BezierDraw>(this, kMagnetBox);
    box->setSkin(SkinManager::activeWall(), kMagnetBox);
    keepApartFromLevel(box);

    _magnet = orrin::make<Magnet>(this, kMagnet);
    _magnet->initPhysics();
    keepApartFromLevel(_magnet);

    // Comes before the first ball is made, since the balls need the skin's pictures.
    LevelSkins::ensureBallPlistFileAdded(SkinManager::activeBall()->getId());
    for (int i = 0; i < kBallsOfEachSize; ++i) {
        for (const auto& [radius, position] : kBallSizes) {
            // Spreads balls of one size, which would otherwise all start at the same point: those
            // of radius 7 land between 229.8 and 249.8 across. Separate statements also fix which
            // random number goes to x; between two arguments of one call the order would be open.
            const float dx = random::real(-10, 10);
            const float dy = random::real(-10, 10);
            makeTutorialBall(radius, position + Vec2(dx, dy));
        }
    }
    addShield();
    return true;
}

void MagnetDemo::makeTutorialBall(float radius, Vec2 position) {
    Skin* skin = SkinManager::activeBall();
    Ball* ball = orrin::make<Ball>(this, radius, Ball::randomColor(*skin), false, skin, false, false);
    ball->setPosition(position);
    keepApartFromLevel(ball);
}

void MagnetDemo::showMagnetTutorial() {
    tapForever(
        kMagnetCentre + Vec2(6, 0), [this] { _magnet->magnetClicked(); }, 0.2f, 1.2f);
}

void MagnetDemo::stop() {
    // The finger goes first, so that no further click reaches the magnet once its particles are
    // removed.
    TutorialDemo::stop();
    _magnet->removeParticle();
}
