/*
 * Checks walls that follow Bezier curves at three levels: the textured strip that is drawn, the
 * physics body of the same curve, and a layer that draws many walls together. The strip tests
 * write their own pictures to the writable path, because only the size of a picture matters to
 * them. The layer test needs real skins and sprite frames, and counts what one visit leaves in the
 * draw list.
 */
#include <gtest/gtest.h>

#include "Velko/Classes/util/Make.h"
#include "engine/io/Files.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/level/objects/BezierDraw.h"
#include "game/level/objects/TexturedBezier.h"
#include "game/level/objects/WallLayer.h"
#include "game/player/skins/SkinManager.h"
#include "tests/support/Frames.h"

using namespace engine;

namespace {

// Two cubic pieces that share (500, 0): n pieces take 3n + 1 points, here 7.
const BezierCurve kStraight{{{0, 0}, {200, 0}, {300, 0}, {500, 0}, {700, 0}, {800, 0}, {1000, 0}}};
// One piece whose ends are only 2 apart, which makes it a loop without caps.
const BezierCurve kLoop{{{0, 0}, {300, 200}, {-300, 200}, {0, 2}}};

std::string picture(int width, int height) {
    const std::string file = files::getWritablePath() + std::to_string(width) + "x" + std::to_string(height) + ".png";
    Image(width, height).saveToFile(file);
    return file;
}

TEST(TexturedBezier, RepeatsItsTextureAWholeNumberOfTimesBetweenTwoCaps) {
    TexturedBezier* strip = TexturedBezier::create(kStraight.points, 50, picture(256, 32), picture(32, 16));
    const auto vertices = strip->getVertices();
    ASSERT_EQ(vertices.size(), 204u);
    EXPECT_EQ(vertices.front().position, Vec2(0, 16));
    EXPECT_EQ(vertices.back().position, Vec2(1000, -16));
    // 1000 / 256 is about 3.9 repeats, rounded to 4 so that the texture isn't cut off at the end.
    EXPECT_NEAR(vertices.back().uv.x, 4, 1e-4f);

    ASSERT_EQ(strip->getChildrenCount(), 2u);
    // The centre lies 8 beyond the end of the curve, half of the cap picture's height of 16, so
    // the cap touches the strip without covering it.
    EXPECT_LT(strip->getChildren()[0]->getBoundingBox().center().distance({-8, 0}), 0.01f);
    EXPECT_LT(strip->getChildren()[1]->getBoundingBox().center().distance({1008, 0}), 0.01f);

    strip->setOpacity(128);
    // The vertices were fetched before the opacity changed, so this also needs getVertices to give
    // a view of the live ones.
    EXPECT_EQ(vertices[7].color, Color4B(128, 128, 128, 128));
    EXPECT_EQ(strip->getChildren()[0]->getDisplayedOpacity(), 128);

    const TexturedBezier* loop = TexturedBezier::create(kLoop.points, 50, picture(256, 32), picture(32, 16));
    EXPECT_EQ(loop->getVertices().size(), 104u);
    EXPECT_EQ(loop->getChildrenCount(), 0u);
}

TEST(TexturedBezier, RefusesWhatItCannotDraw) {
    // The first two pictures each have a side of 100, which is not a power of two.
    for (const std::string& texture : {picture(128, 100), picture(100, 64), std::string("absent.png")}) {
        EXPECT_EQ(TexturedBezier::create(kStraight.points, 50, texture, ""), nullptr) << texture;
    }
    EXPECT_EQ(TexturedBezier::create(kStraight.points, 0, picture(64, 64), ""), nullptr);
    EXPECT_EQ(TexturedBezier::create({{0, 0}, {1, 1}, {2, 2}}, 50, picture(64, 64), ""), nullptr);
}

TEST(BezierDraw, HasTenBodyPointsForEachCompleteSegment) {
    BezierCurve curve = kStraight;
    // With 7 points both pieces are complete; with 6, 5 or 4 only the first is; 3 points make
    // none.
    for (const size_t expected : {20, 10, 10, 10, 0}) {
        EXPECT_EQ(PhysicsBody::of(create<BezierDraw>(curve))->getShapes().at(0)->getPoints().size(), expected);
        curve.points.pop_back();
    }
}

TEST(BezierDraw, KeepsNoTwoBodyPointsWithinAPixelOfEachOther) {
    // 600 pieces along 60 pixels: 5,400 links, which a ball lying on the wall would all touch.
    BezierCurve fine{{{0, 0}}};
    for (int point = 1; point <= 1800; ++point) fine.points.push_back({static_cast<float>(point) / 30, 0});
    const std::vector<Vec2> points = PhysicsBody::of(create<BezierDraw>(fine))->getShapes().at(0)->getPoints();
    // Points a pixel apart on 60 pixels are at most 61, and 122 allows each of them twice.
    EXPECT_LE(points.size(), 122u);
    for (size_t i = 1; i < points.size(); ++i) {
        const float step = points[i].distance(points[i - 1]);
        EXPECT_TRUE(step == 0 || step >= 1) << step;
    }
    EXPECT_EQ(points.front(), Vec2(0, 0));
    EXPECT_NEAR(points.back().x, 60, 1);
}

TEST(WallLayer, DrawsAnyNumberOfWallsInFourBatchesInEverySkin) {
    SpriteFrameCache::get().addSpriteFramesWithFile("res/main.plist");
    auto* layer = orrin::make<WallLayer>(test::showScene());
    std::vector<BezierDraw*> walls;
    for (int i = 0; i < 6; ++i) walls.push_back(orrin::make<BezierDraw>(layer, kStraight));

    for (Skin* skin : SkinManager::skinWall()->getSkins()) {
        for (BezierDraw* wall : walls) wall->setSkin(skin, kStraight);
        const size_t strips = skin->getInt("noBg") == 1 ? 1 : 2;
        ASSERT_EQ(walls[0]->getChildrenCount(), strips) << skin->getId();
        EXPECT_EQ(walls[0]->getStrip()->getChildrenCount(), 2u) << skin->getId();

        Renderer renderer;
        renderer.begin({1200, 200}, {0, 0, 1200, 200});
        layer->visit(renderer, Affine::translation({100, 100}));
        // Each kind of strip costs two batches however many walls there are, so the six walls must
        // share them.
        EXPECT_EQ(renderer.getDrawList().batches.size(), 2 * strips) << skin->getId();
    }
}

}  // namespace
