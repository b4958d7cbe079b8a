/*
 * Starts the stored animation from `execute` when the action updates; the cast gives null for
 * other targets, which are left untouched.
 */
#include "Velko/Classes/actions/SpineAction.h"

#include "Velko/Classes/widgets/SpineAnimation.h"

namespace orrin {

SpineAction* SpineAction::create(int track, std::string name, bool loop) {
    return engine::autorelease(engine::makeRef<SpineAction>(track, std::move(name), loop));
}

void SpineAction::execute() {
    if (auto* animation = dynamic_cast<SpineAnimation*>(_target)) animation->setAnimation(_track, _name, _loop);
}

}  // namespace orrin
