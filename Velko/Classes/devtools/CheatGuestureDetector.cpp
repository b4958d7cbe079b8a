/*
 * Follows a stroke through the states started, falling, rising and failed, judging each step by
 * its direction. A failed stroke stays failed until the next touch begins. The callback runs when
 * the touch ends, if the rising leg is long enough by then.
 */
#include "Velko/Classes/devtools/CheatGuestureDetector.h"

using namespace engine;

namespace orrin {
namespace {

/// How far each leg must reach, both across and up or down.
constexpr float kLegReach = 50;

}  // namespace

CheatGuestureDetector::CheatGuestureDetector(std::function<void()> callback) : _callback(std::move(callback)) {
    watchScreen();
}

bool CheatGuestureDetector::onTouchBegan(const Touch& touch) {
    _stroke = Stroke::kStarted;
    _legStart = touch.location;
    return true;
}

void CheatGuestureDetector::onTouchMoved(const Touch& touch) {
    const Vec2 step = touch.delta();
    const Vec2 leg = touch.location - _legStart;
    // Any step to the left fails the stroke.
    if (_stroke == Stroke::kFailed || step.x < 0) {
        _stroke = Stroke::kFailed;
    } else if (_stroke == Stroke::kRising) {
        if (step.y < 0) _stroke = Stroke::kFailed;
    } else if (step.y <= 0) {
        // A level step passes in either leg.
        _stroke = Stroke::kFalling;
    } else if (_stroke == Stroke::kFalling && leg.x >= kLegReach && -leg.y >= kLegReach) {
        _stroke = Stroke::kRising;
        // The corner is accepted only after 50 across and 50 down, and the second leg is measured
        // from here.
        _legStart = touch.location;
    } else {
        _stroke = Stroke::kFailed;
    }
}

void CheatGuestureDetector::onTouchEnded(const Touch& touch) {
    const Vec2 leg = touch.location - _legStart;
    if (_stroke == Stroke::kRising && leg.x >= kLegReach && leg.y >= kLegReach && _callback) _callback();
}

}  // namespace orrin
