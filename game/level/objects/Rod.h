#pragma once

#include <limits>

#include "engine/core/Geometry.h"

/// A straight piece laid from its head to its tail: a pin, a press pin or a magnet's bar.
struct Rod {
    /// The distance of a point that does not lie beside the rod.
    static constexpr float kOutOfReach = std::numeric_limits<float>::max();

    engine::Vec2 head;
    engine::Vec2 tail;

    float length() const { return head.distance(tail); }
    engine::Vec2 middle() const { return (head + tail) / 2; }
    /// From the head towards the tail; zero for a rod of no length.
    engine::Vec2 direction() const { return (tail - head).normalized(); }
    /// For a node whose x axis is to run from head to tail.
    float rotation() const { return -engine::toDegrees((tail - head).angle()); }
    /// Such a node hangs upside down.
    bool pointsLeft() const { return tail.x < head.x; }

    /// At right angles to the rod, and `kOutOfReach` beyond its ends.
    float distanceTo(engine::Vec2 point) const {
        if (head == tail) return point.distance(head);
        const engine::Vec2 along = tail - head;
        if (along.dot(point - head) < 0 || along.dot(point - tail) > 0) return kOutOfReach;
        return std::abs(along.cross(point - head)) / along.length();
    }
};
