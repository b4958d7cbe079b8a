/*
 * Runs PhysicsWorld through whole frames and checks where bodies end up, what the contact listener
 * hears and what rays hit. The fixture puts a stage node into a shown scene and takes the world
 * from that scene; the helpers attach bodies to nodes under the stage, and the tests read results
 * back from the nodes and bodies. The last tests need no fixture: one feeds made-up frame times to
 * StepClock, the other watches standard output.
 */
#include <gtest/gtest.h>

#include <bit>

#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/Frames.h"

using namespace engine;
using Type = PhysicsBody::Type;

namespace {

constexpr PhysicsMaterial kRubber{0.01f, 0.8f, 0.1f};
constexpr PhysicsMaterial kSteel{0.1f, 0.5f, 0.5f};

class PhysicsWorldTest : public testing::Test {
protected:
    PhysicsWorldTest() { startScene(); }

    void startScene() {
        Scene* scene = Scene::create();
        world = PhysicsWorld::of(scene);
        world->setGravity({0, -900});
        stage = Node::create();
        scene->addChild(stage);
        test::showScene(scene);
    }

    PhysicsBody* addBody(Type type, Vec2 position = {}, Node* parent = nullptr) {
        Node* node = Node::create();
        node->setPosition(position);
        (parent ? parent : stage)->addChild(node);
        return PhysicsBody::attach(node, type);
    }

    PhysicsBody* addBall(Vec2 position, float radius = 10, const PhysicsMaterial& material = kRubber) {
        PhysicsBody* body = addBody(Type::kDynamic, position);
        body->addCircle(radius, material);
        return body;
    }

    // The segment is 7.5 thick to either side, so the surface lies at y + 7.5 and a ball of radius
    // 10 rests at y + 17.5.
    PhysicsShape* addFloor(float y, Type type = Type::kKinematic) {
        return addBody(type)->addSegment({-500, y}, {500, y}, kSteel, 7.5f);
    }

    /// A cup, 120 wide, with a heap of round and angular balls that all start inside each other.
    std::vector<Node*> addHeap(int count) {
        addBody(Type::kStatic)->addChain({{-60, 3000}, {-60, 0}, {60, 0}, {60, 3000}}, kSteel, 6);
        std::vector<Node*> balls;
        for (int i = 0; i < count; ++i) {
            // Braces evaluate x before y, so that one seed gives the same places with any
            // compiler.
            PhysicsBody* body = addBody(Type::kDynamic, {random::real(-20, 20), random::real(20, 60)});
            if (i % 2) {
                body->addCircle(7, kRubber);
            } else {
                body->addPolygon({{-5, -7}, {5, -7}, {8, 2}, {0, 8}, {-8, 2}}, kRubber);
            }
            balls.push_back(body->getNode());
        }
        return balls;
    }

    PhysicsWorld* world = nullptr;
    Node* stage = nullptr;
};

float heightOf(const PhysicsBody* body) {
    return body->getNode()->getPositionY();
}

TEST_F(PhysicsWorldTest, ABallFallsWithinItsSpeedLimitAndBouncesByBothRestitutions) {
    PhysicsBody* ball = addBall({0, 1000});
    ball->setVelocityLimit(600);
    addFloor(0);
    test::runSeconds(1);
    EXPECT_NEAR(ball->getVelocity().y, -600, 0.01f);

    world->setAutoStep(false);
    const float paused = heightOf(ball);
    test::runSeconds(1);
    EXPECT_EQ(heightOf(ball), paused);

    world->setAutoStep(true);
    while (ball->getVelocity().y < 0) test::runFrames();
    // 600 on impact times both restitutions, 0.8 and 0.5, leaves 240 upwards.
    EXPECT_NEAR(ball->getVelocity().y, 600 * 0.8f * 0.5f, 1);
}

TEST_F(PhysicsWorldTest, TheSameSeedGivesTheSameSceneWhereverTheCameraIs) {
    const auto hashAfterSteps = [this](uint32_t seed, Vec2 pan) {
        startScene();
        random::seed(seed);
        world->setReferenceNode(stage);
        const std::vector<Node*> balls = addHeap(60);
        for (int frame = 0; frame < 200; ++frame) {
            // The pan shifts the stage, not the balls within it; as the world's reference node,
            // the stage must keep that motion out of the results.
            stage->setPosition(stage->getPosition() + pan);
            test::runFrames();
        }
        uint64_t hash = 0;
        for (const Node* ball : balls) {
            for (const float value : {ball->getPositionX(), ball->getPositionY(), ball->getRotation()}) {
                // The bits are hashed, not rounded values, so the smallest difference in one ball
                // shows; the multiplication makes the order count, and its overflow simply wraps.
                hash = hash * 1099511628211u + std::bit_cast<uint32_t>(value);
            }
        }
        return hash;
    };
    const uint64_t first = hashAfterSteps(7, {});
    EXPECT_EQ(hashAfterSteps(7, {1.3f, -2.7f}), first);
    EXPECT_NE(hashAfterSteps(8, {}), first);
}

TEST_F(PhysicsWorldTest, NothingIsSqueezedOrShotThroughAnEdge) {
    random::seed(1);
    std::vector<Node*> balls = addHeap(80);
    addBall({0, 2500}, 36, {1, 0.5f, 0.5f});
    PhysicsBody* bullet = addBall({0, 2000}, 3);
    // At 60 steps a second this is some 83 units a step, more than the 60 from the middle to the
    // wall, so the bullet would skip the edge if only its end positions were tested.
    bullet->setVelocity({5000, -100});
    balls.push_back(bullet->getNode());

    test::runSeconds(5);
    for (const Node* ball : balls) {
        // The box runs along the centre lines of the chain, so a ball whose centre is outside it
        // has gone through an edge.
        EXPECT_TRUE(Rect(-60, 0, 120, 3000).contains(ball->getPosition()))
            << ball->getPositionX() << ", " << ball->getPositionY();
    }
}

TEST_F(PhysicsWorldTest, ARefusedContactIsSilentUntilTheShapesPart) {
    PhysicsBody* ball = addBall({0, 50});
    addFloor(0)->setTag(5);
    std::vector<float> normalsFromBall;
    int preSolves = 0;
    world->setContactListener({[&](const PhysicsContact& contact) {
                                   EXPECT_EQ(contact.shapeA->getTag() + contact.shapeB->getTag(), 5);
                                   const bool ballIsA = contact.nodeA == ball->getNode();
                                   // Which shape comes as A is left open, so the normal, which
                                   // points from A to B, is turned to point away from the ball.
                                   normalsFromBall.push_back(ballIsA ? contact.normal.y : -contact.normal.y);
                                   return false;
                               },
                               [&](const PhysicsContact&) { return ++preSolves > 0; }});
    test::runSeconds(0.5f);
    // Ball and floor part at -17.5, the sum of their radii below the edge; only then may the way
    // back up count as a new contact.
    ASSERT_LT(heightOf(ball), -30);
    ball->setVelocity({0, 500});
    test::runSeconds(0.4f);
    EXPECT_EQ(normalsFromBall, (std::vector<float>{-1, 1}));
    EXPECT_EQ(preSolves, 0);
}

TEST_F(PhysicsWorldTest, AFastBallPassesARefusedEdgeThatIsSinkingAway) {
    PhysicsBody* ball = addBall({0, 40}, 3);
    ball->setVelocity({0, -600});
    Node* lid = addFloor(0)->getBody()->getNode();
    world->setContactListener({[](const PhysicsContact&) { return false; }, nullptr});
    for (int frame = 0; frame < 15; ++frame) {
        // The ball falls at least 10 units a step and the lid sinks 0.3, so after 15 frames the
        // ball is far below unless the refused edge caught it.
        lid->setPositionY(lid->getPositionY() - 0.3f);
        test::runFrames();
    }
    EXPECT_LT(heightOf(ball), -50);
}

TEST_F(PhysicsWorldTest, ASensorHearsPreSolveEveryStepAndCanPush) {
    PhysicsBody* ball = addBall({0, 0});
    addBody(Type::kKinematic)->addPolygon({{-50, -50}, {50, 50}, {50, -50}, {-50, 50}}, {})->setSensor(true);
    int steps = 0;
    world->setContactListener({nullptr, [&](const PhysicsContact&) {
                                   // The push equals the weight, so the ball hovers. Missing it
                                   // for a single step would already cost 900 / 60 / 60 = 0.25,
                                   // well over the tolerance below.
                                   ball->applyForce({0, 900 * ball->getMass()}, ball->getNode()->getWorldPosition());
                                   return ++steps > 0;
                               }});
    test::runFrames(30);
    EXPECT_EQ(steps, 30);
    EXPECT_NEAR(heightOf(ball), 0, 0.01f);
}

TEST_F(PhysicsWorldTest, ACallbackThatThrowsDoesNotStopTheWorld) {
    addFloor(0);
    PhysicsBody* first = addBall({-100, 20});
    world->setContactListener({[](const PhysicsContact&) -> bool { throw std::runtime_error("oops"); }, nullptr});
    // The first ball falls 2.5 onto the floor within these frames, so the callback has thrown
    // before the second ball is added.
    test::runFrames(10);
    PhysicsBody* second = addBall({100, 50});
    test::runSeconds(2);
    // Both rest on the floor, so a callback that throws counts as consent to the contact.
    for (const PhysicsBody* ball : {first, second}) EXPECT_NEAR(heightOf(ball), 17.5f, 1);
}

TEST_F(PhysicsWorldTest, MasksDecideWhatCollidesAndWhatIsReported) {
    addFloor(0)->getBody()->setBitmasks(1);
    PhysicsBody* stranger = addBall({-100, 50});
    stranger->setBitmasks(2);
    PhysicsBody* quiet = addBall({100, 50});
    // Without a contact test bit the listener, which would refuse, is not asked, and the ball
    // lands on the floor.
    quiet->setContactTestBitmask(0);
    world->setContactListener({[](const PhysicsContact&) { return false; }, nullptr});
    test::runSeconds(2);
    EXPECT_LT(heightOf(stranger), -100);
    EXPECT_GT(heightOf(quiet), 0);
}

TEST_F(PhysicsWorldTest, ACallbackMayRemoveAndReshapeBodies) {
    addFloor(0);
    // Two floors in the same place meet the doomed ball at the same moment, so the contact with
    // the other one must go unreported once the first report has removed the ball.
    addFloor(0);
    Node* doomed = addBall({-100, 30})->getNode();
    PhysicsBody* shrinking = addBall({100, 30});
    int reportsOfDoomed = 0;
    world->setContactListener({[&](const PhysicsContact& contact) {
                                   if (contact.nodeA == doomed || contact.nodeB == doomed) {
                                       ++reportsOfDoomed;
                                       doomed->removeFromParent();
                                   } else if (shrinking->getShapes()[0]->getRadius() > 4) {
                                       shrinking->removeAllShapes();
                                       shrinking->addCircle(4, kRubber);
                                   }
                                   return true;
                               },
                               nullptr});
    test::runSeconds(2);
    EXPECT_EQ(reportsOfDoomed, 1);
    EXPECT_EQ(world->getBodies().size(), 3u);
    EXPECT_NEAR(heightOf(shrinking), 7.5f + 4, 0.5f);
}

TEST_F(PhysicsWorldTest, BodiesFollowParentsAndScaleWithoutGainingSpeed) {
    world->setGravity({});
    stage->setScale(0.5f);
    PhysicsBody* ball = addBall({100, 0}, 48);
    stage->setPosition(0, 300);
    test::runFrames();
    EXPECT_EQ(ball->getVelocity(), Vec2());
    EXPECT_NEAR(ball->getArea(), kPi * 24 * 24, 0.1f);

    ball->setVelocity({60, 0});
    test::runSeconds(1);
    EXPECT_NEAR(ball->getNode()->getPositionX(), 100 + 2 * 60, 0.01f);

    const std::vector<PhysicsRayHit> hits = world->rayCast({0, 300}, {200, 300});
    ASSERT_EQ(hits.size(), 1u);
    // The ball stands at 220 in the stage, which is 110 in the world at half scale, and the ray
    // meets its near side.
    EXPECT_NEAR(hits[0].point.x, 110 - 24, 0.01f);
}

TEST_F(PhysicsWorldTest, AKinematicBodyDrivesItsNodeAboutAnOffsetOrigin) {
    struct Cart : Node {
        void setPosition(Vec2 position) override {
            Node::setPosition(position);
            ++moves;
        }
        int moves = 0;
    };
    auto* cart = create<Cart>();
    cart->setContentSize({300, 140});
    cart->setAnchorPoint({0.5f, 0});
    stage->addChild(cart);
    PhysicsBody* body = PhysicsBody::attach(cart, Type::kKinematic);
    body->setPositionOffset({-46, -15});
    body->addSegment({-90, 0}, {90, 0}, kSteel, 5);
    test::runFrames();
    EXPECT_EQ(cart->moves, 0);
    // The content centre is 70 above the anchor; the offset lowers the segment by 15 and its
    // radius adds 5. At x = -130 the ray hits only because the offset moves the segment's left end
    // from -90 to -136.
    EXPECT_NEAR(world->rayCast({-130, 200}, {-130, 0}).at(0).point.y, 70 - 15 + 5, 0.01f);

    body->setVelocity({120, 0});
    test::runSeconds(1);
    EXPECT_EQ(cart->moves, 60);
    EXPECT_NEAR(cart->getPosition().distance({120, 0}), 0, 0.01f);
}

TEST_F(PhysicsWorldTest, ARayReportsEveryShapeNearestFirst) {
    PhysicsShape* far = addFloor(300, Type::kStatic);
    PhysicsShape* sensor = addFloor(200);
    sensor->setSensor(true);
    PhysicsBody* ghost = addBall({0, 100});
    ghost->setCollisionBitmask(0);

    std::vector<PhysicsShape*> shapes;
    // Cast without a frame in between, so bodies just attached must already be found; the shapes
    // were made farthest first, so the order has to come from the distance.
    for (const PhysicsRayHit& hit : world->rayCast({0, 0}, {0, 400})) shapes.push_back(hit.shape);
    EXPECT_EQ(shapes, (std::vector{ghost->getShapes()[0].get(), sensor, far}));
}

TEST(StepClock, GivesOneStepAFrameAtItsOwnRateAndKeepsTimeAtAnyOther) {
    random::seed(3);
    for (const double rate : {60.0, 59.94}) {
        StepClock clock(60);
        double lateness = 0;
        for (int frame = 0; frame < 20000; ++frame) {
            const double previous = std::exchange(lateness, random::real(-0.004f, 0.004f));
            // A late frame is long and the next one shorter by the same amount, so the jitter, up
            // to 4 ms either way, does not add up.
            ASSERT_EQ(clock.advance(1 / rate + lateness - previous), 1) << rate << " Hz, frame " << frame;
        }
    }
    for (const int rate : {24, 30, 50, 75, 90, 120, 144, 240}) {
        StepClock clock(60);
        int steps = 0;
        for (int frame = 0; frame < rate * 10; ++frame) steps += clock.advance(1.0 / rate);
        EXPECT_NEAR(steps, 600, 6) << rate << " Hz";
    }
    StepClock stalled(60);
    // Five seconds would be 300 steps; the cap drops the rest, so that the next frame is back to
    // one.
    EXPECT_EQ(stalled.advance(5), StepClock::kMaxStepsPerFrame);
    EXPECT_EQ(stalled.advance(1.0 / 60), 1);
}

TEST(PhysicsLibrary, PrintsNothing) {
    testing::internal::CaptureStdout();
    PhysicsWorld::of(Scene::create());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
