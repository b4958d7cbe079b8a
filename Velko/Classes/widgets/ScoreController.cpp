/*
 * The number on show, _current, is moved towards _target and written into the parent label.
 * setScore sets both at once, while increaseTo and increaseBy go through startAnimation, which
 * fixes the start, easing and duration and schedules update. That then advances the number frame
 * by frame until it reaches the target.
 */
#include "Velko/Classes/widgets/ScoreController.h"

#include <limits>

#include "Velko/Classes/util/CheckedFormat.h"
#include "Velko/Classes/util/Make.h"
#include "engine/text/Label.h"

using namespace engine;

namespace orrin {
namespace {

constexpr double kUnitsPerSecond = 60;

int saturated(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace

ScoreController* ScoreController::create(Label* label) {
    return make<ScoreController>(label);
}

void ScoreController::setDurationRange(float minSeconds, float maxSeconds) {
    // Sorting the two accepts them in either order and keeps the lower bound first, as std::clamp
    // requires.
    _minDuration = std::min(minSeconds, maxSeconds);
    _maxDuration = std::max(minSeconds, maxSeconds);
}

void ScoreController::setScore(int value) {
    _target = _current = value;
    updateLabelText();
}

float ScoreController::increaseTo(int value, ease::Curve easing) {
    _target = value;
    return startAnimation(std::move(easing));
}

float ScoreController::increaseBy(int delta, ease::Curve easing) {
    // Adds to the target, not to the number on show, so quick calls add up: 50 more during a count
    // to 100 aims at 150. The sum is a double so that it cannot overflow an int.
    return increaseTo(saturated(static_cast<double>(_target) + delta), std::move(easing));
}

float ScoreController::startAnimation(ease::Curve easing) {
    _easing = easing ? std::move(easing) : ease::linear;
    _start = _current;
    _elapsed = 0;
    // At speed 1, 30 units take 30 / 60 = 0.5 seconds, while 300 would take 5 and are cut to the
    // default maximum of 0.6.
    const double seconds = _speed * (static_cast<double>(_target) - _start) / kUnitsPerSecond;
    _duration = std::clamp(static_cast<float>(seconds), _minDuration, _maxDuration);
    scheduleUpdate();
    return _duration;
}

void ScoreController::update(float seconds) {
    if (_current >= _target) return unscheduleUpdate();

    // Past the duration the share is exactly 1, so the count ends on the target whatever the
    // easing returns. A duration of 0 never reaches the division.
    const double share = _elapsed < _duration ? _easing(_elapsed / _duration) : 1;
    // Rounding up shows 4 at a share of 0.31 from 0 to 10, and the minimum holds back an easing
    // that overshoots.
    _current = std::min(_target, saturated(_start + std::ceil((static_cast<double>(_target) - _start) * share)));
    _elapsed += seconds;
    // Unscheduled before the callback, so a new count started there keeps its own schedule.
    if (_current == _target) unscheduleUpdate();
    if (_onChange) _onChange(_current);
    updateLabelText();
}

void ScoreController::updateLabelText() {
    // Without a label as parent nothing is written, and onEnter makes up for it once the node is
    // in the scene.
    auto* label = dynamic_cast<Label*>(getParent());
    if (!label) return;
    label->setString(_formatter ? _formatter(_current)
                                : formatChecked(_format.empty() ? "%d" : _format, "%d", _current));
}

void ScoreController::onEnter() {
    Node::onEnter();
    if (_current == _target) {
        updateLabelText();
    } else {
        // A count that had not finished goes on from where it stood.
        scheduleUpdate();
    }
}

}  // namespace orrin
