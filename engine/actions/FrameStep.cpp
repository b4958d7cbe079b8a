#include "engine/actions/FrameStep.h"

#include <algorithm>
#include <utility>

#include "engine/actions/Action.h"

namespace engine {
namespace {

struct Frame {
    double seconds = 0;
    double leftover = 0;
};

thread_local Frame handingOut;

/// What was due before the frame began was held back because it started in the frame before, where what a callback
/// starts waits for the next. It runs at the end of this frame, as it always has, and takes nothing over.
double leftoverAfter(double overdueSeconds) {
    return overdueSeconds + kTimeSlack >= handingOut.seconds ? 0 : std::max(overdueSeconds, 0.0);
}

}  // namespace

FrameStep::FrameStep(double seconds)
    : _outerSeconds(std::exchange(handingOut.seconds, std::max(seconds, 0.0))),
      _outerLeftover(std::exchange(handingOut.leftover, 0)) {}

FrameStep::~FrameStep() {
    handingOut = {_outerSeconds, _outerLeftover};
}

double FrameStep::seconds() {
    return handingOut.seconds;
}

double FrameStep::leftover() {
    return handingOut.leftover;
}

Overdue::Overdue(double seconds) : _outer(std::exchange(handingOut.leftover, leftoverAfter(seconds))) {}

Overdue::~Overdue() {
    handingOut.leftover = _outer;
}

}  // namespace engine
