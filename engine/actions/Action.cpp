#include "engine/actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    _target = target;
    _elapsed = 0;
}

void Action::seek(double seconds) {
    update(isOverAt(seconds) ? 1.0f : seconds > 0 ? static_cast<float>(seconds / _duration) : 0.0f);
}

}  // namespace engine
