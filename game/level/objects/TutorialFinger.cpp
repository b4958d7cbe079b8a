/*
 * Loads the hand small and transparent, and supplies the actions that open and close a gesture.
 */
#include "game/level/objects/TutorialFinger.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr float kPressSeconds = 0.6f;

}  // namespace

bool TutorialFinger::init() {
    if (!SpineAnimation::init("spine/finger_click.json")) return false;
    setScale(0.7f);
    setOpacity(0);
    return true;
}

// The call returns at once, so the delay holds the sequence while the press plays.
ActionInterval* TutorialFinger::appearAndPress() {
    return sequence(fadeIn(kFadeSeconds), call([this] { setAnimation(1, "finger_click", false); }),
                    delay(kPressSeconds));
}

ActionInterval* TutorialFinger::vanish() {
    return fadeOut(kFadeSeconds);
}
