#pragma once

namespace host {

/// Decides when frames run and how long each counts as.
///
/// Timers jitter, while a display shows each frame for exactly one refresh. So a frame that took about a whole number
/// of refreshes counts as exactly that, which keeps motion even; what the rounding owes is paid back once it adds up
/// to a refresh, which keeps the speed true.
class FramePacer {
public:
    /// `refreshRate` in Hz; 0 when unknown. `now` is in steady seconds, here and below.
    FramePacer(int refreshRate, double now);

    /// Starts a frame and answers its length in seconds.
    float beginFrame(double now);
    /// How long to sleep before the next frame: nothing, if presenting the last one waited for the display.
    double timeToNextFrame(double now) const;

private:
    double _refresh;
    double _lastFrame;
    double _nextFrame;
    double _owed = 0;
};

}  // namespace host
