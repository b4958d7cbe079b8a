/*
 * Shows a single loading dialog over the screen and takes it away again. `onScreen` holds a weak
 * pointer to it, shared by `show`, `disappear` and `onExit`, so a dialog that is destroyed in some
 * other way does not leave a stale pointer behind.
 */
#include "game/services/AdLoading.h"

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Immortal.h"
#include "engine/render/Sprite.h"

using namespace engine;
using orrin::Align;

namespace {

constexpr uint8_t kBackdropOpacity = 180;
constexpr float kFadeSeconds = 0.1f;

WeakPtr<AdLoading>& onScreen() {
    static Immortal<WeakPtr<AdLoading>> dialog;
    return *dialog;
}

}  // namespace

AdLoading* AdLoading::show() {
    if (onScreen()) return onScreen();
    AdLoading* dialog = orrin::show<AdLoading>();
    if (dialog) dialog->setLocalZOrder(orrin::kLoadingZOrder);
    onScreen() = dialog;
    return dialog;
}

void AdLoading::disappear() {
    // The pointer is cleared before the dialog is dismissed, so a `show` during the dismissal
    // makes a new dialog and does not return the one that is leaving.
    if (AdLoading* dialog = std::exchange(onScreen(), nullptr)) dialog->dismiss();
}

void AdLoading::onExit() {
    // The check keeps an old dialog that leaves late from clearing the pointer to its successor.
    if (onScreen() == this) onScreen().reset();
    DialogBase::onExit();
}

void AdLoading::makeContent() {
    _bgOpacity = kBackdropOpacity;
    _content = Node::create();

    Sprite* icon = Sprite::create("common/img_icon_loading.png");
    _content->addChild(icon);
    Align(icon).centerX().centerY(80);
    // The label hangs from the icon, which sits 80 up, so its 100 down ends 20 below the middle of
    // the content.
    Align(orrin::makeBoldLabel(icon, orrin::L_STR("Loading..."), 43)).centerX().centerY(-100);
}

// The parameter is not called `delay` as in the header, because that would hide the `delay` action
// used in the body. Backdrop and content fade separately, since the one stops at 180 and the other
// becomes fully opaque.
void AdLoading::showEnterAnimation(float delaySeconds) {
    orrin::enableCascadeOpacityRecursively(_content);
    setOpacity(0);
    _content->setOpacity(0);
    runAction(sequence(delay(delaySeconds), fadeTo(kFadeSeconds, kBackdropOpacity)));
    _content->runAction(sequence(delay(delaySeconds), fadeIn(kFadeSeconds)));
}

void AdLoading::showExitAnimation() {
    removeFromParent();
}
