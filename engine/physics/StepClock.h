#pragma once

namespace engine {

/// Turns frame times into whole steps of a fixed length.
class StepClock {
public:
    /// After a stall the simulation loses time beyond this, rather than stall the next frame as well.
    static constexpr int kMaxStepsPerFrame = 4;

    explicit StepClock(int stepsPerSecond) : _stepSeconds(1.0 / stepsPerSecond) {}

    double getStepSeconds() const { return _stepSeconds; }

    /// The steps due in a frame of this length. When frames come at the step rate it is one each, however they jitter.
    int advance(double seconds);

private:
    double _stepSeconds;
    double _lag = 0;  ///< Steps that the simulation is behind; negative when it is ahead.
};

}  // namespace engine
