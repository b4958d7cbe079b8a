#include "engine/physics/StepClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// How far, in steps, the simulation may be ahead or behind before a frame gets anything but one step.
constexpr double kSlack = 0.9;
/// Forgetting a little of the lag each frame absorbs a display that runs at 59.94 Hz.
constexpr double kLagKept = 0.995;

}  // namespace

int StepClock::advance(double seconds) {
    _lag += seconds / _stepSeconds;
    const double due = std::abs(_lag - 1) < kSlack ? 1 : std::max(0.0, std::round(_lag));
    _lag = (_lag - due) * kLagKept;
    return static_cast<int>(std::min<double>(due, kMaxStepsPerFrame));
}

}  // namespace engine
