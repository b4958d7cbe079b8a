#pragma once

namespace engine {

/// Lives while a runner of actions or timers hands out a frame of `seconds`. What a runner's callback starts waits for
/// the next frame, and counted from the end of this one it would lose the part of the frame after the moment that the
/// callback was due: up to a frame at every link of a chain of steps. So it takes that part over instead, and a chain
/// lasts the sum of its times. Main thread only; frames nest as the runners do.
class FrameStep {
public:
    explicit FrameStep(double seconds);
    ~FrameStep();
    FrameStep(const FrameStep&) = delete;
    FrameStep& operator=(const FrameStep&) = delete;

    /// The length of the frame being handed out; 0 outside the runners.
    static double seconds();
    /// How much of that frame lies after the moment that the running callback was due: from 0 to under `seconds()`.
    static double leftover();

private:
    double _outerSeconds;
    double _outerLeftover;
};

/// Lives while a callback runs that was due `seconds` before the end of the frame being handed out. A callback that was
/// due before the frame began, as a step at the very start of a run is, leaves nothing over.
class Overdue {
public:
    explicit Overdue(double seconds);
    ~Overdue();
    Overdue(const Overdue&) = delete;
    Overdue& operator=(const Overdue&) = delete;

private:
    double _outer;
};

}  // namespace engine
