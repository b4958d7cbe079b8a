/*
 * Gives a short vibration tick, limited in rate by the time of the last one.
 */
#include "Velko/Classes/util/Vibration.h"

#include <optional>

#include "Velko/Classes/GameDelegate.h"
#include "engine/core/Clock.h"
#include "platform/bridge/Velko.h"

namespace {

constexpr double kMinGapSeconds = 0.05;
constexpr int kTickMillis = 15;
constexpr int kTickAmplitude = 200;  ///< Of 255.

}  // namespace

void shortVibrate() {
    static std::optional<double> lastTick;
    const double now = engine::clock::steadySeconds();
    // A dropped call leaves `lastTick` alone, so a steady stream of calls still ticks again once
    // the gap has passed.
    if ((lastTick && now - *lastTick <= kMinGapSeconds) || !orrin::game().isVibrateOn()) return;
    lastTick = now;
    velko::vibrateOneShot(kTickMillis, kTickAmplitude);
}
