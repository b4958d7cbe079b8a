#pragma once

#include <chrono>

namespace engine {

/// Real time, for statistics alone: it runs on while the game's clock is virtual.
class Stopwatch {
public:
    double getMilliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start = Clock::now();
};

}  // namespace engine
