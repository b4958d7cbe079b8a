/*
 * Checks how a curve of joined cubic segments is grown, edited and searched for an end to join to.
 * The points lie in one flat list in which neighbouring segments share an anchor, so n segments
 * take 3n + 1 points and the anchors sit at indices 0, 3, 6 and so on. Each edit is compared with
 * the whole list it should leave behind.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/level/model/BezierCurve.h"

using namespace engine;
using Points = std::vector<Vec2>;

namespace {

const Points kTwoSegments = {{0, 0}, {10, 10}, {20, 0}, {40, 0}, {50, 0}, {70, 10}, {80, 0}};

TEST(BezierCurve, GrowsSmoothlyFromNothing) {
    BezierCurve curve;
    curve.addSegment({100, 100});
    curve.addSegment({300, 100});
    // The control point {220, 140} mirrors {140, 60} about the shared anchor {180, 100}, which
    // keeps the joint smooth. {260, 120} is halfway from there to the new end.
    EXPECT_EQ(curve.points, (Points{{20, 100}, {60, 140}, {140, 60}, {180, 100}, {220, 140}, {260, 120}, {300, 100}}));
    EXPECT_EQ(curve.evaluate(0, 0.5f), Vec2(100, 100));

    curve.points.pop_back();
    EXPECT_EQ(curve.getSegmentCount(), 1) << "an unfinished segment does not count";
}

TEST(BezierCurve, Edits) {
    const BezierCurve hook{{{0, 0}, {0, 1}, {0, 2}, {5, 3}}};
    const struct {
        const char* name;
        std::function<void(BezierCurve&)> edit;
        Points expected;
    } cases[] = {
        {"move an anchor",
         [](auto& c) {
             // Both neighbouring control points move along with the anchor.
             c.movePointBy(3, {0, 5}, false);
         },
         {{0, 0}, {10, 10}, {20, 5}, {40, 5}, {50, 5}, {70, 10}, {80, 0}}},
        {"mirror a control point",
         [](auto& c) {
             // The opposite control point turns to face away from the moved one but keeps its own
             // distance of 10 from the anchor, hence {40, -10} and not {40, -30}.
             c.movePoint(2, {40, 30}, true);
         },
         {{0, 0}, {10, 10}, {40, 30}, {40, 0}, {40, -10}, {70, 10}, {80, 0}}},
        {"split a segment",
         [](auto& c) {
             // The new control points lie halfway to the neighbouring anchors: 5 between 0 and 10,
             // and 25 between 10 and 40.
             c.splitSegment({10, 0}, 0);
         },
         {{0, 0}, {10, 10}, {5, 0}, {10, 0}, {25, 0}, {20, 0}, {40, 0}, {50, 0}, {70, 10}, {80, 0}}},
        {"straighten", [](auto& c) { c.setLine(6, 0); }, {{0, 0}, {20, 0}, {60, 0}, {80, 0}}},
        {"remove the first anchor", [](auto& c) { c.removeSegment(0); }, {{40, 0}, {50, 0}, {70, 10}, {80, 0}}},
        {"remove the middle anchor, and then not the last segment",
         [](auto& c) { c.removeSegment(3), c.removeSegment(3); },
         {{0, 0}, {10, 10}, {70, 10}, {80, 0}}},
        {"cut and join again", [](auto& c) { c.concatCurve(3, BezierCurve{c.split(3)}, 0); }, kTwoSegments},
        {"join end to start",
         [&](auto& c) { c.split(3), c.concatCurve(0, hook, 3); },
         {{-5, -3}, {-5, -2}, {-5, -1}, {0, 0}, {10, 10}, {20, 0}, {40, 0}}},
        {"flip", [](auto& c) { c.split(3), c.flipX(), c.flipY(); }, {{40, 10}, {30, 0}, {20, 10}, {0, 10}}},
        {"rotate",
         [](auto& c) {
             c.split(3), c.rotate({40, 0}, kPi / 2);
         },
         {{40, -40}, {30, -30}, {40, -20}, {40, 0}}},
        {"refuse what is not there",
         [&](auto& c) { c.concatCurve(3, hook, 0), c.split(7), c.removeRange(5, 3), c.splitSegment({}, 2); },
         kTwoSegments},
    };
    for (const auto& [name, edit, expected] : cases) {
        BezierCurve curve{kTwoSegments};
        edit(curve);
        // A wrong size ends the test here, before the loop could index past the end of the curve.
        ASSERT_EQ(curve.points.size(), expected.size()) << name;
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_LT(curve.points[i].distance(expected[i]), 1e-4f) << name << ", point " << i;
        }
    }
}

TEST(BezierCurve, SnapsToTheNearEndStartFirst) {
    // The ends are 30 apart and the reach is just under 20, so both can be in reach. At 19.9 the
    // start wins although the other end is only 10.1 away.
    const BezierCurve curve{{{0, 0}, {0, 9}, {30, 9}, {30, 0}}};
    EXPECT_EQ(curve.findConcatMatchPoint({19.9f, 0}), 0);
    EXPECT_EQ(curve.findConcatMatchPoint({20, 0}), 3);
    EXPECT_EQ(curve.findConcatMatchPoint({50, 0}), -1);
}

}  // namespace
