#pragma once

#include "engine/scene/Node.h"
#include "game/level/scene/LevelRole.h"

class Pin;

/// Counts the player's moves, and fails the level when none is left and the balls have had time to arrive.
class MoveRules : public LevelRole {
public:
    using LevelRole::LevelRole;

    /// For a new stage: the count starts again, and what the last stage's limit set going is called off.
    void reset();
    int getStepsUsed() const { return _stepsUsed; }

    void pinPulled(Pin* pin);
    void pressPinPressed();
    void magnetSwitched();

    void checkAllPinPulledGameOver();
    void unschedulePinPulledChecker();

private:
    void followWithView();
    void countStep();
    void checkIfGameOverBySteps();
    void failIfStillPlaying(float seconds, const char* timer);

    int _stepsUsed = 0;
    engine::RefPtr<engine::Node> _noStepsShield;
};
