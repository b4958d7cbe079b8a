#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"

/// Goes on with a chain of steps. A step calls it exactly once, at once or when its dialog has closed, unless it means
/// to end the chain.
using NextStep = std::function<void()>;

/// Runs steps of `owner` one after another, and then `done`. The chain ends if `scene` goes in the meantime.
template <class Owner>
void runSteps(const engine::Ref* scene, Owner* owner, std::vector<void (Owner::*)(const NextStep&)> steps,
              NextStep done) {
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        done = [owner, run = *step, next = NextStep(engine::guarded(scene, done))] { (owner->*run)(next); };
    }
    done();
}
