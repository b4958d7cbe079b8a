// One step of a settled heap of 200 balls: through nodes, bodies and a contact listener, and in the bare library.

#include <benchmark/benchmark.h>

#include "engine/physics/Chipmunk.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

constexpr int kBalls = 200;
constexpr int kSettlingSteps = 300;
constexpr float kStepSeconds = 1.0f / 60;
constexpr float kBallRadius = 10;
constexpr float kWallRadius = 12;
constexpr Vec2 kGravity{0, -900};
constexpr PhysicsMaterial kBall{0.01f, 0.8f, 0.1f};
constexpr PhysicsMaterial kWall{0.1f, 0.5f, 0.5f};
// Open at the top: the four points make a left wall, a floor and a right wall.
const std::vector<Vec2> kCup = {{0, 900}, {0, 0}, {400, 0}, {400, 900}};

// Rows of 16, with centres 22 apart for a diameter of 20, so that no balls overlap at the start.
// Odd rows are shifted by 7: ball 17 is in row 1, at x = 30 + 22 + 7 = 59 and y = 52. The
// rightmost centre is at 367, whose ball ends at 377, short of the wall's face at 400 - 12 = 388.
Vec2 startOfBall(int index) {
    const int row = index / 16;
    return {static_cast<float>(30 + index % 16 * 22 + row % 2 * 7), static_cast<float>(30 + row * 22)};
}

// Uses the same cup, balls, starting places and number of settling steps as
// `physicsInBareLibrary`, so that the difference between the two is the cost of the layer above
// the library. A change to one setup belongs in the other too.
void physicsThroughNodes(benchmark::State& state) {
    const RefPtr<Scene> scene = Scene::create();
    PhysicsWorld* world = PhysicsWorld::of(scene);
    world->setGravity(kGravity);
    // Does no work of its own, so that the listener adds little more than the calls to it.
    const auto collide = [](const PhysicsContact&) { return true; };
    world->setContactListener({collide, collide});

    Node* cup = Node::create();
    scene->addChild(cup);
    PhysicsBody::attach(cup, PhysicsBody::Type::kStatic)->addChain(kCup, kWall, kWallRadius);
    for (int i = 0; i < kBalls; ++i) {
        Node* ball = Node::create();
        ball->setPosition(startOfBall(i));
        cup->addChild(ball);
        PhysicsBody::attach(ball, PhysicsBody::Type::kDynamic)->addCircle(kBallRadius, kBall);
    }
    scene->onEnter();
    // Five simulated seconds, outside the timed loop, so that the fall of the balls is not
    // measured.
    for (int i = 0; i < kSettlingSteps; ++i) world->step(kStepSeconds);
    for (auto _ : state) world->step(kStepSeconds);
    scene->onExit();
}
BENCHMARK(physicsThroughNodes)->Unit(benchmark::kMicrosecond);

void physicsInBareLibrary(benchmark::State& state) {
    cpSpace* space = newQuietSpace();
    cpSpaceSetGravity(space, toVect(kGravity));
    std::vector<cpShape*> shapes;
    std::vector<cpBody*> bodies;
    const auto addShape = [&](cpShape* shape, const PhysicsMaterial& material) {
        cpShapeSetElasticity(shape, material.restitution);
        cpShapeSetFriction(shape, material.friction);
        shapes.push_back(cpSpaceAddShape(space, shape));
    };
    // Each pair of neighbouring points becomes a segment, as the library has no chain shape: 4
    // points give 3 segments.
    for (size_t i = 1; i < kCup.size(); ++i) {
        addShape(cpSegmentShapeNew(cpSpaceGetStaticBody(space), toVect(kCup[i - 1]), toVect(kCup[i]), kWallRadius),
                 kWall);
    }
    // An inner radius of 0 means a solid disc, here and in the moment below. The area is π × 10²,
    // about 314, and the density scales it to a mass.
    const double mass = kBall.density * cpAreaForCircle(0, kBallRadius);
    for (int i = 0; i < kBalls; ++i) {
        bodies.push_back(cpSpaceAddBody(space, cpBodyNew(mass, cpMomentForCircle(mass, 0, kBallRadius, cpvzero))));
        cpBodySetPosition(bodies.back(), toVect(startOfBall(i)));
        addShape(cpCircleShapeNew(bodies.back(), kBallRadius, cpvzero), kBall);
    }
    for (int i = 0; i < kSettlingSteps; ++i) cpSpaceStep(space, kStepSeconds);
    for (auto _ : state) cpSpaceStep(space, kStepSeconds);

    // Freeing a space does not free the shapes and bodies added to it, which is why both are kept
    // in lists. The space goes first, so that it never holds a freed one.
    cpSpaceFree(space);
    for (cpShape* shape : shapes) cpShapeFree(shape);
    for (cpBody* body : bodies) cpBodyFree(body);
}
BENCHMARK(physicsInBareLibrary)->Unit(benchmark::kMicrosecond);

}  // namespace
