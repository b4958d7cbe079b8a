/*
 * Turns pulled pins, pressed press pins and switched magnets into one step count, and fails the
 * level as stuck if it is still being played when a grace period ends. The grace periods are two
 * named timers on the scene, which a reset cancels along with the count.
 */
#include "game/level/scene/MoveRules.h"

#include "game/level/objects/Effects.h"
#include "game/level/scene/Level.h"

namespace {

constexpr const char* kNoPinsTimer = "allPinsPulled";
constexpr float kNoPinsSeconds = 10;
constexpr const char* kNoStepsTimer = "allStepsUsedUp";
constexpr float kNoStepsSeconds = 5;

}  // namespace

void MoveRules::reset() {
    _stepsUsed = 0;
    discard(_noStepsShield);
    _level.scene.unschedule(kNoStepsTimer);
    _level.scene.unschedule(kNoPinsTimer);
}

void MoveRules::pinPulled(Pin* pin) {
    if (!_level.field) return;
    _level.field->forgetPin(pin);
    followWithView();
    checkAllPinPulledGameOver();
    countStep();
    _level.guide.onPinPulled();
}

void MoveRules::pressPinPressed() {
    followWithView();
    countStep();
}

void MoveRules::magnetSwitched() {
    countStep();
}

void MoveRules::followWithView() {
    if (_level.isLong()) _level.camera.adjustPuzzlePosition(1);
}

void MoveRules::countStep() {
    ++_stepsUsed;
    _level.hint.noteMove();
    _level.hud.updateLabelSteps();
    checkIfGameOverBySteps();
}

void MoveRules::checkIfGameOverBySteps() {
    // Equality arms the timer once, on the move that reaches the limit: with a limit of 3, the
    // third. A limit of 0 never matches, as the count is at least 1 here.
    if (!_level.isPlaying() || _stepsUsed != _level.puzzle->stepLimit) return;
    _noStepsShield = _level.addTouchShield();
    failIfStillPlaying(kNoStepsSeconds, kNoStepsTimer);
}

void MoveRules::checkAllPinPulledGameOver() {
    const Puzzle& puzzle = *_level.puzzle;
    // Under a step limit the other timer decides, and a press pin still leaves a move to make.
    if (_level.field->getPins().empty() && puzzle.stepLimit <= 0 && puzzle.pressPins.empty()) {
        failIfStillPlaying(kNoPinsSeconds, kNoPinsTimer);
    }
}

void MoveRules::unschedulePinPulledChecker() {
    _level.scene.unschedule(kNoPinsTimer);
    _level.hint.cancelWait();
}

void MoveRules::failIfStillPlaying(float seconds, const char* timer) {
    // The state is read when the timer fires, since the level may have ended in the meantime.
    const auto giveUp = [this] {
        if (_level.isPlaying()) _level.flow.gameOver(FailReason::kStuck);
    };
    _level.scene.scheduleOnce(giveUp, seconds, timer);
}
