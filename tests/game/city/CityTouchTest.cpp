/*
 * Sends made-up touches through the event dispatcher to a visited city and checks where the map
 * lies, how far it is zoomed and whether a building's dialog opened. The helpers turn two-finger
 * gestures into began, moved and ended events, and the tests compare the map before and after
 * them.
 */
#include "engine/effects/TileMap.h"
#include "game/city/dialogs/CityListDialog.h"
#include "game/city/dialogs/UpgradeBuildingDialog.h"
#include "tests/game/city/CityFixture.h"
#include "tests/support/Gestures.h"

using namespace engine;

namespace {

class CityTouch : public test::CityTest {
protected:
    CityTouch() {
        store(0, {1, 1, 1, 1, 1, 1, 1});
        visit();
    }

    static Node& map() { return *city().getMap(); }

    /// Two fingers land, move in one step and lift.
    static void twoFingers(Vec2 a, Vec2 b, Vec2 toA, Vec2 toB) {
        EventDispatcher::get().dispatchTouches(TouchPhase::kBegan, {{0, a}, {1, b}});
        EventDispatcher::get().dispatchTouches(TouchPhase::kMoved, {{0, toA}, {1, toB}});
        test::runFrames();
        EventDispatcher::get().dispatchTouches(TouchPhase::kEnded, {{0, toA}, {1, toB}});
    }

    static void pinch(Vec2 middle, float factor) {
        const Vec2 reach(50, 0);
        // With a middle of (300, 700) and a factor of 2, the fingers go from x 250 and 350 to 200
        // and 400, so their distance doubles while the middle stays.
        twoFingers(middle - reach, middle + reach, middle - reach * factor, middle + reach * factor);
    }

    static bool coversScreen() {
        // The margin absorbs rounding when an edge of the map lies exactly on an edge of the
        // screen.
        const Rect box = map().getBoundingBox().grown(0.01f, 0.01f);
        return box.contains({0, 0}) && box.contains({750, 1334});
    }
};

TEST_F(CityTouch, AShortSlideStillTapsAndALongerOneOnlyPans) {
    // The slide that opens nothing comes first, so no dialog lies over the map when the second
    // round starts.
    for (const auto& [slide, dialogs] : {std::pair(12.0f, 0), {8.0f, 1}}) {
        // Measured anew in each round, because the first slide has moved the map and the house
        // with it.
        const Vec2 house = building(0, 0).getSurface()->getWorldBoundingBox().center();
        const float before = map().getPositionX();
        test::drag(house, house + Vec2(slide, 0));
        EXPECT_NEAR(map().getPositionX(), before + slide, 0.01f);
        EXPECT_EQ(count<UpgradeBuildingDialog>(), dialogs);
    }
}

TEST_F(CityTouch, AFingerThatRestsOnAHouseAsADialogOpensDoesNotTapIt) {
    const Vec2 house = building(0, 0).getSurface()->getWorldBoundingBox().center();
    test::touch(TouchPhase::kBegan, house);
    orrin::show<CityListDialog>();
    test::touch(TouchPhase::kEnded, house);
    EXPECT_EQ(count<UpgradeBuildingDialog>(), 0);
}

TEST_F(CityTouch, APinchZoomsAboutTheFingersBetweenTheLimits) {
    const Vec2 middle(300, 700), spot = map().convertToNodeSpace(middle);
    pinch(middle, 2);
    // The map starts at 0.35. A further 1.5 would give 1.05, which is cut to the upper limit.
    EXPECT_FLOAT_EQ(map().getScale(), 0.7f);
    EXPECT_LT(map().convertToWorldSpace(spot).distance(middle), 0.1f);
    pinch(middle, 1.5f);
    EXPECT_EQ(map().getScale(), MapNavigator::kMaxScale);
    pinch(middle, 0.1f);
    EXPECT_EQ(map().getScale(), MapNavigator::kMinScale);
    EXPECT_EQ(count<UpgradeBuildingDialog>(), 0);
}

TEST_F(CityTouch, FingersThatKeepTheirDistanceOrStartOnOnePointPan) {
    const Vec2 before = map().getPosition();
    twoFingers({200, 600}, {400, 600}, {230, 600}, {431, 600});
    twoFingers({300, 600}, {300, 600}, {300, 620}, {400, 600});
    // The map follows the first finger, by 30 across and then 20 up. The middle would give 30.5 in
    // the first gesture. A stretch from 200 to 201 does not zoom, and a starting distance of zero
    // gives no ratio to zoom by.
    EXPECT_LT(map().getPosition().distance(before + Vec2(30, 20)), 0.01f);
    EXPECT_FLOAT_EQ(map().getScale(), 0.35f);
}

TEST_F(CityTouch, NeitherDraggingNorZoomingOutInACornerShowsTheMapsEdge) {
    for (const Vec2 corner : {Vec2(1, 1), {-1, 1}, {1, -1}, {-1, -1}}) {
        pinch({375, 667}, 4);
        city().move(corner * 1e5f);
        EXPECT_TRUE(coversScreen());
        pinch({375, 667}, 0.2f);
        EXPECT_TRUE(coversScreen());
    }
}

TEST_F(CityTouch, ATapGoesToTheNearestBuildingThatIsOpaqueThere) {
    const auto at = [](Vec2 point) { return city().findBuildingAt({0, point}); };
    const Rect box = building(0, 2).getSurface()->getWorldBoundingBox();
    EXPECT_EQ(at(box.center()), &building(0, 2));
    // This point is inside the building's box, but near its corner, where the picture is
    // see-through.
    EXPECT_EQ(at(box.origin + Vec2(6, 6)), nullptr);

    // The shop on the near corner hides a part of the plot behind it, which has the lower id.
    int shared = 0;
    for (float y = box.minY(); y < box.maxY(); y += 4) {
        const Touch touch{0, {box.minX() + box.size.width * 0.3f, y}};
        if (!building(0, 0).onTouchBegan(touch) || !building(0, 2).onTouchBegan(touch)) continue;
        EXPECT_EQ(at(touch.location), &building(0, 2));
        ++shared;
    }
    // Without a point that both buildings accept, the loop would pass without having checked
    // anything.
    EXPECT_GT(shared, 0);
}

}  // namespace
