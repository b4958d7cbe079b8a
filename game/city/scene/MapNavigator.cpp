/*
 * Turns touches into moves and zooms of the map node. Presses, drags and releases keep a list of
 * fingers: one finger pans at once in drag, while two only record where they are until followPinch
 * compares that with where the map last followed them. Each change of position made by move or
 * scale passes through clamp, which keeps the navigable part over the screen.
 */
#include "game/city/scene/MapNavigator.h"

#include <utility>

#include "Velko/Classes/util/Screen.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

constexpr float kDragThreshold = 10;
/// Fingers whose distance changes by less than this share are panning.
constexpr float kPinchDeadBand = 0.01f;

}  // namespace

// Limits the place of the map's anchor on the screen. With an extent of 4000 at scale 0.5, a
// centred anchor and a screen 750 wide, x runs from -250 to 1000: at 1000 the left edge is at 0,
// at -250 the right edge is at 750. If the extent is smaller than the screen, the lower limit
// wins.
Vec2 MapNavigator::clamp(Vec2 position, float scale) const {
    const Vec2 extent = _extent.toVec2() * scale;
    const Vec2 upper = extent / 2 + (_map.getAnchorPointInPoints() - _map.getContentSize().center()) * scale;
    const Vec2 lower = upper + orrin::getVisibleSize().toVec2() - extent;
    return {std::max(lower.x, std::min(position.x, upper.x)), std::max(lower.y, std::min(position.y, upper.y))};
}

void MapNavigator::move(Vec2 delta) {
    if (!_frozen) _map.setPosition(clamp(_map.getPosition() + delta, _map.getScale()));
}

void MapNavigator::scale(float scale) {
    if (_frozen) return;
    _map.setScale(std::clamp(scale, kMinScale, kMaxScale));
    // A smaller map has tighter limits, so the old position is clamped again at the new scale.
    move({});
}

Vec2 MapNavigator::getPositionCentering(Vec2 point, float scale) const {
    // For a screen middle of 375, an anchor at 1000, a point at 1400 and scale 0.5, x is 375 - 200
    // = 175 before clamping.
    return clamp(orrin::getVisibleSize().center() + (_map.getAnchorPointInPoints() - point) * scale, scale);
}

void MapNavigator::press(const Touch& touch) {
    // Settles what two fingers have done so far, since a third would stop the pinch from being
    // followed.
    followPinch();
    if (_fingers.empty()) _dragging = false;
    _fingers.push_back({touch.id, touch.location, touch.location});
}

void MapNavigator::drag(const Touch& touch) {
    const auto finger = std::ranges::find(_fingers, touch.id, &Finger::id);
    if (finger == _fingers.end()) return;
    finger->location = touch.location;
    // A shift of exactly 10 still counts as a tap. The flag is cleared only when a first finger
    // lands, so the last finger of a pinch is no tap.
    if (_fingers.size() > 1 || touch.location.distance(touch.startLocation) > kDragThreshold) _dragging = true;
    if (_fingers.size() == 1) move(touch.delta());
    // With two fingers the old place is kept for followPinch. Otherwise it keeps up, so the map
    // does not jump when the count becomes two.
    if (_fingers.size() != 2) finger->followed = finger->location;
}

bool MapNavigator::release(const Touch& touch) {
    followPinch();
    const bool tapped = _fingers.size() == 1 && !_dragging;
    std::erase_if(_fingers, [&](const Finger& finger) { return finger.id == touch.id; });
    return tapped;
}

void MapNavigator::followPinch() {
    if (_fingers.size() != 2) return;
    const Vec2 a = _fingers[0].location, wasA = std::exchange(_fingers[0].followed, a);
    const Vec2 b = _fingers[1].location, wasB = std::exchange(_fingers[1].followed, b);
    // Fingers 200 apart that are now 210 apart give 1.05, so a scale of 0.5 becomes 0.525. Two
    // that were at the same point would divide by zero.
    const float growth = wasA == wasB ? 1 : a.distance(b) / wasA.distance(wasB);
    const Size size = _map.getContentSize();
    if (std::abs(growth - 1) < kPinchDeadBand) {
        move(a - wasA);
    } else if (!_frozen && !size.isZero()) {
        // The map grows about its anchor, which therefore goes between the fingers.
        const Vec2 middle = mix(wasA, wasB, 0.5f);
        // Read before the anchor changes, because the conversion depends on the map's present
        // placement. Anchor and position then change together, which keeps the point between the
        // fingers in place.
        const Vec2 anchor = _map.convertToNodeSpace(middle);
        _map.setAnchorPoint({anchor.x / size.width, anchor.y / size.height});
        _map.setPosition(middle);
        scale(_map.getScale() * growth);
    }
}
