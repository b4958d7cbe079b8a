/*
 * Replaces the dialog's enter and exit animations with instant changes of opacity.
 */
#include "game/dialogs/PageDialog.h"

#include "Velko/Classes/util/NodeUtils.h"
#include "engine/actions/Actions.h"

using namespace engine;

void PageDialog::showEnterAnimation(float wait) {
    // Without the cascade, the zero opacity below would not reach the children, and the page would
    // show during the wait.
    orrin::enableCascadeOpacityRecursively(this);
    stopAllActions();
    setOpacity(0);
    runAction(sequence(delay(wait), fadeIn(0)));
}

void PageDialog::showExitAnimation() {
    stopAllActions();
    runAction(sequence(fadeOut(0), removeSelf()));
}
