/*
 * Draws a pill whose length and place show which part of the content is in view, and dims it over
 * time. track() rebuilds the shape and restarts a countdown; fade() runs that down and derives the
 * opacity from it.
 */
#include "engine/ui/ScrollBar.h"

namespace engine::ui {
namespace {

constexpr float kRadius = 4;
constexpr float kShortestLength = 40;
constexpr float kLingerSeconds = 0.5f;
constexpr float kFadeSeconds = 0.3f;
constexpr int kCapSegments = 6;
constexpr Color3B kDefaultColor = Color3B::hex(0x344157);

// Two half circles, around `to` and then around `from`, whose ends the polygon joins with straight
// sides.
std::vector<Vec2> outlineOfPill(Vec2 from, Vec2 to) {
    const float heading = (to - from).angle();
    std::vector<Vec2> points;
    for (const auto& [center, startAngle] : {std::pair(to, heading - kPi / 2), std::pair(from, heading + kPi / 2)}) {
        for (int step = 0; step <= kCapSegments; ++step) {
            points.push_back(center + Vec2::fromAngle(startAngle + kPi * step / kCapSegments) * kRadius);
        }
    }
    return points;
}

}  // namespace

bool ScrollBar::init(bool vertical) {
    _vertical = vertical;
    setColor(kDefaultColor);
    setOpacity(0);
    return true;
}

void ScrollBar::track(Size view, Size content, Vec2 contentPosition) {
    clear();
    const float shown = _vertical ? view.height : view.width;
    const float hidden = (_vertical ? content.height : content.width) - shown;
    // Content that fits leaves the bar cleared, and the division by `hidden` below is not reached
    // with zero.
    if (hidden <= 0) return;

    const float scrolled = -(_vertical ? contentPosition.y : contentPosition.x);
    const float scrolledInRange = std::clamp(scrolled, 0.0f, hidden);
    const float trackLength = shown - 2 * (_gap.y + kRadius);
    // The bar is squeezed against the end that the content is pulled past.
    const float squeeze = std::abs(scrolled - scrolledInRange);
    // A view of 400 on content of 1000, with a gap of 12, has a track of 400 - 2 * 16 = 368 and a
    // bar of 147.2. Pulled 50 past an end, the bar shrinks to 97.2.
    const float length = std::max(std::max(trackLength * shown / (shown + hidden), kShortestLength) - squeeze, 1.0f);
    // The bar travels over what it leaves free of the track, so it touches the far end exactly
    // when everything hidden has been scrolled.
    const float start = _gap.y + kRadius + (trackLength - length) * scrolledInRange / hidden;

    const auto pointAt = [&](float along) {
        return _vertical ? Vec2(view.width - _gap.x - kRadius, along) : Vec2(along, _gap.x + kRadius);
    };
    drawSolidPoly(outlineOfPill(pointAt(start), pointAt(start + length)), Color4F());
    _secondsLeft = kLingerSeconds + kFadeSeconds;
}

void ScrollBar::fade(float seconds, bool held) {
    if (!held) _secondsLeft = std::max(_secondsLeft - seconds, 0.0f);
    // Full strength holds until the last kFadeSeconds, then falls evenly: halfway through them a
    // resting opacity of 102 gives about 51.
    setOpacity(static_cast<uint8_t>(_restingOpacity * std::min(_secondsLeft / kFadeSeconds, 1.0f)));
}

}  // namespace engine::ui
