/*
 * Reads either the real clocks or one virtual counter, in microseconds, and derives both wall and
 * steady time from it. Wall time adds an offset that `useVirtual` and `jump` change; steady time
 * adds a constant, so a jump never touches it.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine::clock {
namespace {

constexpr int64_t kMicrosPerSecond = 1'000'000;
constexpr int64_t kVirtualUptime = 1000 * kMicrosPerSecond;

// All in microseconds.
std::atomic<bool> virtualTime = false;
std::atomic<int64_t> virtualElapsed = 0;
std::atomic<int64_t> wallOffset = 0;

template <class Clock>
int64_t read() {
    if (virtualTime) return virtualElapsed;
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

}  // namespace

std::time_t now() {
    return nowMillis() / 1000;
}

int64_t nowMillis() {
    return (read<std::chrono::system_clock>() + wallOffset) / 1000;
}

double steadySeconds() {
    return double(read<std::chrono::steady_clock>() + kVirtualUptime) / kMicrosPerSecond;
}

void useVirtual(std::time_t start) {
    // Subtracts the time already elapsed: at 5 s elapsed, a start of 100 stores 95 s, and `now`
    // answers 100.
    wallOffset = start * kMicrosPerSecond - virtualElapsed;
    virtualTime = true;
}

bool isVirtual() {
    return virtualTime;
}

void advance(double seconds) {
    virtualElapsed += std::llround(seconds * kMicrosPerSecond);
}

void jump(double seconds) {
    wallOffset += std::llround(seconds * kMicrosPerSecond);
}

}  // namespace engine::clock
