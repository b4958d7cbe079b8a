#include "game/level/objects/BezierDraw.h"

#include "engine/core/Format.h"
#include "engine/physics/PhysicsBody.h"
#include "game/level/objects/TexturedBezier.h"
#include "game/player/skins/SkinManager.h"

using namespace engine;

namespace {

constexpr PhysicsMaterial kMaterial{0.1f, 0.5f, 0.5f};
/// For each segment, both of its ends included.
constexpr int kBodyPoints = 10;
/// Design pixels. A point of the body closer than this to the one before adds nothing that a ball could feel, but each
/// piece of the chain is one more contact for every ball that lies on it: a wall of many points in a short stretch
/// would have a heap's every ball touch dozens. The built-in walls have no step as short. The point where a piece
/// begins repeats the end of the one before, and is kept: the built-in levels were made with it.
constexpr float kShortestBodyStep = 1;
constexpr int kStripSamples = 50;
constexpr Vec2 kBackStripOffset{0, -5};

}  // namespace

bool BezierDraw::init(const BezierCurve& curve) {
    setCascadeOpacityEnabled(true);
    buildPhysics(curve);
    return true;
}

void BezierDraw::buildPhysics(const BezierCurve& curve) {
    std::vector<Vec2> chain;
    for (int segment = 0; segment < curve.getSegmentCount(); ++segment) {
        for (int i = 0; i < kBodyPoints; ++i) {
            const Vec2 point = curve.evaluate(segment, static_cast<float>(i) / (kBodyPoints - 1));
            if (chain.empty() || point == chain.back() || chain.back().distance(point) >= kShortestBodyStep) {
                chain.push_back(point);
            }
        }
    }
    PhysicsBody* body = PhysicsBody::attach(this, PhysicsBody::Type::kStatic);
    body->setBitmasks(1);
    body->addChain(std::move(chain), kMaterial, kRadius);
}

void BezierDraw::setSkin(Skin* skin, const BezierCurve& curve) {
    removeChild(std::exchange(_backStrip, nullptr));
    removeChild(std::exchange(_strip, nullptr));

    const std::string pipe = SkinManager::skinWall()->getSkinFilePath(skin->getId(), skin->getEventId());
    const std::string cap = skin->isEventSkin() ? pipe : format("pipe/pipe_%d/pipe", skin->getId());
    _strip = TexturedBezier::create(curve.points, kStripSamples, pipe + ".png", cap + "End.png");
    if (!_strip) return;
    if (skin->getInt("noBg") != 1) {
        _backStrip = TexturedBezier::create(curve.points, kStripSamples, pipe + "_2.png", cap + "End_2.png");
    }
    if (_backStrip) _backStrip->setPosition(kBackStripOffset);
    addChild(_backStrip);
    addChild(_strip);
}
