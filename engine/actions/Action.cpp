#include "engine/actions/Action.h"

#include "engine/actions/FrameStep.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    _target = target;
    _elapsed = 0;
}

void Action::seek(double seconds) {
    if (!isOverAt(seconds)) return update(seconds > 0 ? static_cast<float>(seconds / _duration) : 0.0f);
    // The end was due at `_duration`; whatever the last update sets off starts from then.
    const Overdue overdue(seconds - _duration);
    update(1);
}

}  // namespace engine
