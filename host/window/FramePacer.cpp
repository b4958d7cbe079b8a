#include "host/window/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

/// After a longer stall the game goes on from where it was instead of leaping ahead.
constexpr double kLongestFrame = 0.1;
/// Sleeping ends this much early, so that on a display that does the waiting we are never the late one.
constexpr double kHeadStart = 0.002;

}  // namespace

FramePacer::FramePacer(int refreshRate, double now)
    : _refresh(1.0 / (refreshRate <= 0 || refreshRate == 59 ? 60 : refreshRate)), _lastFrame(now), _nextFrame(now) {}

float FramePacer::beginFrame(double now) {
    const double passed = std::min(now - _lastFrame, kLongestFrame);
    _lastFrame = now;
    _nextFrame = std::max(_nextFrame, now) + _refresh;

    _owed += passed;
    const double refreshes = std::abs(_owed - _refresh) < _refresh ? 1 : std::max(0.0, std::round(_owed / _refresh));
    _owed -= refreshes * _refresh;
    return static_cast<float>(refreshes * _refresh);
}

double FramePacer::timeToNextFrame(double now) const {
    return std::max(0.0, _nextFrame - kHeadStart - now);
}

}  // namespace host
