#pragma once

#include <cstdint>
#include <ctime>

/// The only source of time, so that a run can be repeated on a virtual clock. Safe from any thread.
namespace engine::clock {

/// Wall time since the epoch, in whole seconds and in milliseconds.
std::time_t now();
int64_t nowMillis();

/// Seconds from an arbitrary start, well above zero. Never goes back.
double steadySeconds();

/// From here on time stands still, at `start` on the wall clock, except for `advance` and `jump`.
void useVirtual(std::time_t start);
bool isVirtual();

/// Moves both virtual clocks on. Real time ignores it.
void advance(double seconds);

/// Sets the wall clock forward or back, as a player can in the device's settings.
void jump(double seconds);

}  // namespace engine::clock
