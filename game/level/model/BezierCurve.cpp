/*
 * Keeps a chain of cubic curves in one flat list, so every edit works by index arithmetic in steps
 * of three. Adding, splitting, joining and removing a segment insert or erase three points per
 * segment, which leaves the anchors at multiples of three. `removeRange` and `split` take any
 * index, so keeping to that step there is up to the caller. `setLine` builds on `removeRange` and
 * `movePoint`, and `splitSegment` leaves the smoothing to `autoSetAnchorControlPoints`.
 */
#include "game/level/model/BezierCurve.h"

#include "engine/core/Log.h"
#include "game/level/model/MapValues.h"

using namespace engine;

namespace {

/// In pixels.
constexpr float kSnapDistance = 20;

Vec2 midpoint(Vec2 a, Vec2 b) {
    return (a + b) / 2;
}

}  // namespace

Vec2 BezierCurve::evaluate(int segment, float t) const {
    // The segment is not checked here, so it must be from 0 to below `getSegmentCount()`.
    // Neighbours share an anchor: segment 1 reads points 3 to 6, and point 3 also ends segment 0.
    const Vec2* p = &points[3 * segment];
    const float s = 1 - t;
    return s * s * s * p[0] + 3 * t * s * s * p[1] + 3 * t * t * s * p[2] + t * t * t * p[3];
}

void BezierCurve::addSegment(Vec2 end) {
    if (points.size() < 2) {
        points = {end + Vec2(-80, 0), end + Vec2(-40, 40), end + Vec2(40, -40), end + Vec2(80, 0)};
        return;
    }
    // The last control point mirrored through the last anchor, which makes the joint smooth:
    // control (40, 0) and anchor (50, 0) give (60, 0).
    const Vec2 control = 2 * points.back() - points[lastIndex() - 1];
    points.insert(points.end(), {control, midpoint(control, end), end});
}

void BezierCurve::splitSegment(Vec2 anchor, int segment) {
    if (segment < 0 || segment >= getSegmentCount()) return;
    // The new points go between the segment's two control points, so each old control stays beside
    // its own anchor. In segment 0 they become points 2, 3 and 4, with the anchor at 3; the two
    // blank ones are then overwritten by the smoothing.
    points.insert(points.begin() + 3 * segment + 2, {Vec2(), anchor, Vec2()});
    autoSetAnchorControlPoints(3 * segment + 3);
}

void BezierCurve::autoSetAnchorControlPoints(int anchor) {
    if (!has(anchor)) return;
    const Vec2 at = points[anchor];
    const Vec2 back = has(anchor - 3) ? points[anchor - 3] - at : Vec2();
    const Vec2 ahead = has(anchor + 3) ? points[anchor + 3] - at : Vec2();
    // The tangent at the joint, from the unit directions to both neighbours, so that their
    // distances do not tilt it. With back (-10, 0) and ahead (0, 20) it points along (-1, -1); the
    // controls then lie 5 and 10 from the anchor, on opposite sides.
    const Vec2 backwards = (back.normalized() - ahead.normalized()).normalized();
    if (has(anchor - 1)) points[anchor - 1] = at + backwards * (back.length() / 2);
    if (has(anchor + 1)) points[anchor + 1] = at - backwards * (ahead.length() / 2);
}

void BezierCurve::movePoint(int index, Vec2 position, bool mirror) {
    if (!has(index)) return;
    const Vec2 offset = position - std::exchange(points[index], position);
    if (index % 3 == 0) {
        for (const int control : {index - 1, index + 1}) {
            if (has(control)) points[control] += offset;
        }
        return;
    }
    // Point 2 belongs to anchor 3 and has point 4 opposite; point 4 has the same anchor and point
    // 2 opposite. Beside an end anchor there is no opposite.
    const int towardsAnchor = index % 3 == 2 ? 1 : -1;
    const int opposite = index + 2 * towardsAnchor;
    if (!mirror || !has(opposite)) return;
    const Vec2 anchor = points[index + towardsAnchor];
    // Only the direction is mirrored; the opposite control keeps its own distance from the anchor.
    points[opposite] = anchor + (anchor - position).normalized() * anchor.distance(points[opposite]);
}

void BezierCurve::movePointBy(int index, Vec2 offset, bool mirror) {
    if (has(index)) movePoint(index, points[index] + offset, mirror);
}

void BezierCurve::setLine(int anchorA, int anchorB) {
    const auto [low, high] = std::minmax(anchorA, anchorB);
    if (!has(low) || !has(high) || high - low < 3) return;
    const Vec2 from = points[low];
    const Vec2 to = points[high];
    // Keeps just the first and the last control point of the stretch. For anchors 3 and 9 this
    // erases points 5 to 7, so that old point 8 becomes 5 and the far anchor 6. The ends were
    // copied before, because the indices shift here.
    removeRange(low + 2, high - low - 3);
    // The controls go to a quarter and three quarters of the way: 25 and 75 between 0 and 100.
    // Mirroring turns the controls beyond both anchors into line with the new straight.
    movePoint(low + 1, midpoint(from, midpoint(from, to)), true);
    movePoint(low + 2, midpoint(to, midpoint(from, to)), true);
}

void BezierCurve::removeSegment(int anchor) {
    // The clamp lets an end anchor go with the two controls next to it. Of points 0 to 6, anchor 3
    // takes 2 to 4, anchor 0 takes 0 to 2, and anchor 6 takes 4 to 6.
    if (points.size() >= 6 && has(anchor)) removeRange(std::clamp(anchor - 1, 0, lastIndex() - 2), 3);
}

void BezierCurve::removeRange(int index, int count) {
    if (!has(index) || count <= 0 || count > lastIndex() + 1 - index) return;
    points.erase(points.begin() + index, points.begin() + index + count);
}

std::vector<Vec2> BezierCurve::split(int index) {
    if (!has(index)) return {};
    std::vector<Vec2> rest(points.begin() + index, points.end());
    points.resize(index + 1);
    return rest;
}

void BezierCurve::concatCurve(int end, const BezierCurve& other, int otherEnd) {
    const auto isEnd = [](const BezierCurve& curve, int index) {
        return curve.has(index) && (index == 0 || index == curve.lastIndex());
    };
    if (!isEnd(*this, end) || !isEnd(other, otherEnd)) return log::warn("can merge only start or end point");

    // A copy, ordered from the joint outwards, so `other` stays unchanged and may even be this
    // curve.
    std::vector<Vec2> outwards = other.points;
    if (otherEnd != 0) std::ranges::reverse(outwards);
    const Vec2 offset = points[end] - outwards.front();
    for (Vec2& point : outwards) point += offset;
    if (end == lastIndex()) {
        points.insert(points.end(), outwards.begin() + 1, outwards.end());
    } else {
        // Inserted backwards, so that the far end of the added curve becomes point 0. Either way
        // the meeting point is left out of the copy, or it would be there twice and shift the
        // anchors.
        points.insert(points.begin(), outwards.rbegin(), outwards.rend() - 1);
    }
}

int BezierCurve::findConcatMatchPoint(Vec2 point) const {
    // The start wins when both ends are near. On an empty curve `lastIndex()` is -1, so neither
    // index passes `has`.
    for (const int end : {0, lastIndex()}) {
        if (has(end) && point.distance(points[end]) < kSnapDistance) return end;
    }
    return -1;
}

void BezierCurve::rotate(Vec2 centre, float radians) {
    for (Vec2& point : points) point = centre + (point - centre).rotated(radians);
}

void BezierCurve::flip(float Vec2::*axis) {
    if (points.empty()) return;
    // The extremes are copies, so they hold still while the points change. Control points count
    // too. With x from 10 to 50, a point at 10 goes to 50 and one at 20 to 40.
    const auto [min, max] = std::ranges::minmax(points, {}, axis);
    for (Vec2& point : points) point.*axis = min.*axis + max.*axis - point.*axis;
}

void from_json(const Json& map, BezierCurve& curve) {
    // Reading may stop early and leave a partial segment at the end: of 6 points,
    // `getSegmentCount()` counts one segment.
    curve.points = readPoints(map, "pts");
}

void to_json(Json& map, const BezierCurve& curve) {
    map = {{"pts", curve.points}};
}
