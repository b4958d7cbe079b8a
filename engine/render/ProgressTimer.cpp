/*
 * Shows part of a picture by cutting polygons. getShownPieces turns the percentage into convex
 * pieces of the unit square, draw cuts these to the part of the square that the trimmed picture
 * fills, and the transform stretches the result to the node's size. Everything before that last
 * step is in shares of the size, with y upwards.
 */
#include "engine/render/ProgressTimer.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {

using Polygon = std::vector<Vec2>;

Polygon outlineOf(const Rect& rect) {
    return {rect.origin, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}};
}

/// The part of a convex polygon to the left of the line through `point` along `direction`.
Polygon keepLeftOf(const Polygon& polygon, Vec2 point, Vec2 direction) {
    Polygon kept;
    // Walks the edges and keeps each corner that is on the left or on the line. An edge whose ends
    // lie strictly on opposite sides adds its crossing point: with sides 1 and -3 that is 1 / 4 of
    // the way. The strict test also keeps the divisor from being zero.
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromSide = direction.cross(from - point);
        const float toSide = direction.cross(to - point);
        if (fromSide >= 0) kept.push_back(from);
        if (fromSide * toSide < 0) kept.push_back(mix(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

Polygon keepInside(Polygon polygon, const Rect& rect) {
    // Left of a rightward line is above it, and left of a downward line is to its right; the
    // second pair bounds the top and the right in the same way.
    polygon = keepLeftOf(keepLeftOf(polygon, rect.origin, {1, 0}), rect.origin, {0, -1});
    const Vec2 far(rect.maxX(), rect.maxY());
    return keepLeftOf(keepLeftOf(polygon, far, {-1, 0}), far, {0, 1});
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return engine::create<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Sprite* sprite) {
    setAnchorPoint(kAnchorMiddle);
    setSprite(sprite);
    return sprite != nullptr;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    _sprite = sprite;
    // Copied here, so a sprite that changes size later has to be set again.
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    // Written so that NaN, which fails the comparison, becomes 0.
    _percentage = percentage > 0 ? std::min(percentage, 100.0f) : 0;
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    _midpoint = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

std::vector<Polygon> ProgressTimer::getShownPieces() const {
    const float share = _percentage / 100;
    if (_type == Type::kBar) {
        // A rate of 0 keeps the full length and a rate of 1 follows the share. At 30 percent, rate
        // (1, 0) and midpoint (0, 0.5) give a size of (0.3, 1); the origin's x, -0.15 before
        // clamping, becomes 0, so the bar grows from the left.
        const auto lengthAt = [share](float rate) { return std::clamp(mix(1.0f, share, rate), 0.0f, 1.0f); };
        const Size size(lengthAt(_barChangeRate.x), lengthAt(_barChangeRate.y));
        const Vec2 origin(std::clamp(_midpoint.x - size.width / 2, 0.0f, 1 - size.width),
                          std::clamp(_midpoint.y - size.height / 2, 0.0f, 1 - size.height));
        return {outlineOf({origin, size})};
    }

    // A sweep is convex only up to half a turn, so each half is a piece of its own.
    const Polygon square = outlineOf({0, 0, 1, 1});
    // With y upwards, a negative angle turns clockwise. At 75 percent the first piece is the whole
    // right half, and the second is the part of the left half below a hand that points left.
    const float turn = _reverse ? 1 : -1;
    const Vec2 hand = Vec2(0, 1).rotated(turn * share * 2 * kPi);
    const Polygon firstHalf = keepLeftOf(square, _midpoint, {0, turn});
    const Polygon secondHalf = keepLeftOf(square, _midpoint, {0, -turn});
    if (share <= 0) return {};
    if (share >= 1) return {square};
    if (share <= 0.5f) return {keepLeftOf(firstHalf, _midpoint, hand * -turn)};
    return {firstHalf, keepLeftOf(secondHalf, _midpoint, hand * -turn)};
}

void ProgressTimer::draw(Renderer& renderer, const Affine& toWorld) {
    const SpriteFrame* frame = _sprite ? _sprite->getSpriteFrame() : nullptr;
    Quad quad;
    if (!frame || !frame->makeQuad({{}, frame->getOriginalSize()}, {0, 0, 1, 1}, quad)) return;

    // The picture, less its trimmed margins, as it lies in the unit square.
    const bool flipX = _sprite->isFlippedX();
    const bool flipY = _sprite->isFlippedY();
    // Maps x to 1 - x on a flipped axis. It is its own inverse, so it serves both to place the
    // picture and to find a shown point in the unflipped picture.
    const Affine flip{flipX ? -1.0f : 1.0f, 0, 0, flipY ? -1.0f : 1.0f, flipX ? 1.0f : 0.0f, flipY ? 1.0f : 0.0f};
    const Rect picture = Rect::between(quad.bottomLeft.position, quad.topRight.position);
    const auto vertexAt = [&](Vec2 point) {
        const Vec2 inside = flip.apply(point) - picture.origin;
        return Vertex{point,
                      kWhite,
                      {mix(quad.bottomLeft.uv.x, quad.topRight.uv.x, inside.x / picture.size.width),
                       mix(quad.bottomLeft.uv.y, quad.topRight.uv.y, inside.y / picture.size.height)}};
    };

    std::vector<Vertex> triangles;
    for (const Polygon& shown : getShownPieces()) {
        const Polygon piece = keepInside(shown, flip.apply(picture));
        // A fan from the first corner, which works because the piece is convex; fewer than three
        // corners give no triangle.
        for (size_t i = 2; i < piece.size(); ++i) {
            triangles.insert(triangles.end(), {vertexAt(piece[0]), vertexAt(piece[i - 1]), vertexAt(piece[i])});
        }
    }

    // The lesser opacity and not the product, so that an owner who fades both does not fade the picture twice.
    const Color4B color = modulate(Color4B(getDisplayedColor()), Color4B(_sprite->getDisplayedColor()));
    const uint8_t opacity = std::min(getDisplayedOpacity(), _sprite->getDisplayedOpacity());
    const Size size = getContentSize();
    renderer.drawTriangles({frame->getTexture(), premultiply({color.rgb(), opacity}), _sprite->getBlendFunc()},
                           triangles, toWorld * Affine::scaling(size.width, size.height));
}

}  // namespace engine
