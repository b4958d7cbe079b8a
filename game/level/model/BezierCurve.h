#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/io/JsonFwd.h"

/// A wall's line: cubic Bezier segments end to end. Points 0, 3, 6... are anchors on the curve, and the two between
/// each pair are their control points. Only complete segments count. Indices are point indices unless they are named
/// `segment`; an edit at one that does not exist changes nothing.
struct BezierCurve {
    std::vector<engine::Vec2> points;

    bool operator==(const BezierCurve&) const = default;

    int getSegmentCount() const { return points.empty() ? 0 : lastIndex() / 3; }
    /// `t` runs from 0 to 1 along the segment.
    engine::Vec2 evaluate(int segment, float t) const;

    /// Continues smoothly to `end`. On an empty curve, makes a first segment centred on it.
    void addSegment(engine::Vec2 end);
    void splitSegment(engine::Vec2 anchor, int segment);
    /// Makes the joint at an anchor smooth.
    void autoSetAnchorControlPoints(int anchor);
    /// An anchor takes its control points along. With `mirror`, a control point keeps its opposite in line.
    void movePoint(int index, engine::Vec2 position, bool mirror);
    void movePointBy(int index, engine::Vec2 offset, bool mirror);
    /// Makes the stretch between two anchors one straight segment.
    void setLine(int anchorA, int anchorB);
    /// Removes an anchor with two control points, unless only one segment is left.
    void removeSegment(int anchor);
    void removeRange(int index, int count);
    /// Cuts the curve at a point, which both halves keep, and answers the second half.
    std::vector<engine::Vec2> split(int index);
    /// Joins on a copy of `other`, moved so that its end `otherEnd` meets this curve's end `end`.
    void concatCurve(int end, const BezierCurve& other, int otherEnd);
    /// The end that `point` is near enough to snap to, or -1.
    int findConcatMatchPoint(engine::Vec2 point) const;
    /// Anticlockwise.
    void rotate(engine::Vec2 centre, float radians);
    void flipX() { flip(&engine::Vec2::x); }
    void flipY() { flip(&engine::Vec2::y); }

private:
    int lastIndex() const { return static_cast<int>(points.size()) - 1; }
    bool has(int index) const { return index >= 0 && index <= lastIndex(); }
    void flip(float engine::Vec2::*axis);
};

void from_json(const engine::Json& map, BezierCurve& curve);
void to_json(engine::Json& map, const BezierCurve& curve);
