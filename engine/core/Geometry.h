/*
 * Plane geometry in floats: vectors, sizes, rectangles and affine transforms. Rectangles are
 * stored as an origin and a size, but most of their operations work on the two extreme corners and
 * rebuild the result through `Rect::between`. Transforms act on points, directions and whole
 * rectangles, and combine by multiplication with the right-hand one applied first.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979f;

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}

/// Unclamped, so that eases can overshoot, and exact at both ends.
template <class T>
constexpr T mix(T from, T to, float t) {
    return from * (1 - t) + to * t;
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 v) const { return x * v.x + y * v.y; }
    // Positive when `v` lies anticlockwise of this vector: (1, 0) with (0, 1) gives 1. Zero when
    // the two are parallel.
    constexpr float cross(Vec2 v) const { return x * v.y - y * v.x; }
    constexpr float lengthSquared() const { return dot(*this); }
    float length() const { return std::sqrt(lengthSquared()); }
    float distance(Vec2 v) const { return (*this - v).length(); }
    /// The zero vector stays zero.
    Vec2 normalized() const { return lengthSquared() > 0 ? *this / length() : Vec2(); }
    /// A quarter turn anticlockwise.
    constexpr Vec2 perpendicular() const { return {-y, x}; }
    /// Radians anticlockwise from the x axis, as are the angles of `rotated` and `fromAngle`.
    float angle() const { return std::atan2(y, x); }
    // Builds the result from the turned axes: `turn` is where the x axis goes and its
    // perpendicular is where the y axis goes. For (2, 1) and a quarter turn these are (0, 1) and
    // (-1, 0), which gives (-1, 2), up to rounding.
    Vec2 rotated(float radians) const {
        const Vec2 turn = fromAngle(radians);
        return turn * x + turn.perpendicular() * y;
    }
    static Vec2 fromAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }
};

constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

constexpr Vec2 kAnchorMiddle{0.5f, 0.5f};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float width, float height) : width(width), height(height) {}

    constexpr Size operator+(Size s) const { return {width + s.width, height + s.height}; }
    constexpr Size operator-(Size s) const { return {width - s.width, height - s.height}; }
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr bool operator==(const Size&) const = default;

    // Both sides must be zero. A size of 0 by 5 is not zero here, though a rectangle of that size
    // is empty.
    constexpr bool isZero() const { return width == 0 && height == 0; }
    constexpr Vec2 toVec2() const { return {width, height}; }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
    // Does not sort the corners: a `max` below `min` gives a negative size, which `isEmpty`
    // reports as empty.
    static constexpr Rect between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    constexpr bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

    /// Edges count as inside, here and in `intersects`.
    constexpr bool contains(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    // Rectangles that only touch do intersect, although their `intersection` is then empty.
    constexpr bool intersects(const Rect& r) const {
        return minX() <= r.maxX() && r.minX() <= maxX() && minY() <= r.maxY() && r.minY() <= maxY();
    }
    constexpr Rect intersection(const Rect& r) const {
        const Vec2 min(std::max(minX(), r.minX()), std::max(minY(), r.minY()));
        // The far corner is held at or beyond `min`, so rectangles that lie apart give a zero size
        // instead of a negative one. Spans 0 to 2 and 5 to 8 start at 5 and end at max(5, 2) = 5.
        return between(min, {std::max(min.x, std::min(maxX(), r.maxX())), std::max(min.y, std::min(maxY(), r.maxY()))});
    }
    // An empty rectangle still counts by its position: uniting with a default one stretches the
    // result to the point (0, 0).
    constexpr Rect united(const Rect& r) const {
        return between({std::min(minX(), r.minX()), std::min(minY(), r.minY())},
                       {std::max(maxX(), r.maxX()), std::max(maxY(), r.maxY())});
    }
    // Moves each edge outwards, so the width grows by twice `dx`. Negative amounts shrink it, and
    // can turn it inside out: a width of 4 with `dx` of -3 becomes -2.
    constexpr Rect grown(float dx, float dy) const {
        return between(origin - Vec2(dx, dy), {maxX() + dx, maxY() + dy});
    }
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty). The default is the identity.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Affine scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }

    constexpr bool operator==(const Affine&) const = default;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, because a direction or an offset has no position to move.
    constexpr Vec2 applyToDirection(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    /// The upright box around the transformed rectangle.
    Rect apply(const Rect& r) const {
        const Vec2 half = r.size.center();
        // The farthest corner on each axis is the one whose signs make both terms add up, hence
        // the absolute values. A 4 by 2 rectangle under a quarter turn has a half size of (2, 1)
        // and a reach of (1, 2), so its box is 2 by 4.
        const Vec2 reach(std::abs(a * half.x) + std::abs(c * half.y), std::abs(b * half.x) + std::abs(d * half.y));
        const Vec2 middle = apply(r.center());
        return Rect::between(middle - reach, middle + reach);
    }

    /// `(outer * inner).apply(p)` is `outer.apply(inner.apply(p))`.
    constexpr Affine operator*(const Affine& m) const {
        // The inner translation passes through the outer matrix, so order matters: scaling by 2
        // times a translation by 3 moves x by 6, while the reverse product moves it by 3.
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }

    // The factor by which areas grow. Negative when the transform mirrors, zero when it flattens.
    constexpr float determinant() const { return a * d - b * c; }

    /// A transform squashed flat has no inverse; it sends every point far away, where it hits nothing.
    constexpr Affine inverse() const {
        const float det = determinant();
        if (det == 0) return {0, 0, 0, 0, -1e9f, -1e9f};
        // The last two terms undo the translation in the inverted axes. A scale of 2 with `tx` of
        // 6 has a determinant of 4 and inverts to a scale of 0.5 with `tx` of -3, which takes 6
        // back to 0.
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

}  // namespace engine
