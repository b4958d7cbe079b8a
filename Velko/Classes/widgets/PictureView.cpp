/*
 * Shows a picture, scaled to fit, over a black layer. Input is registered in onEnter and dropped
 * in onExit, so the view listens only while it is in the scene. The end of a touch or a released
 * key leads to dismiss, which plays a short animation and then removes the view.
 */
#include "Velko/Classes/widgets/PictureView.h"

#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/InputEvents.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Screen.h"
#include "Velko/Classes/widgets/ShallowTouches.h"
#include "engine/actions/Actions.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace orrin {

bool PictureView::init(const std::string& picture) {
    Sprite* sprite = makeSprite(this, picture);
    if (!sprite) return false;

    const Size screen = getVisibleSize();
    const Size size = sprite->getContentSize();
    // The factor 1 keeps small pictures from being enlarged. On a screen of 800 by 600, a picture
    // of 1600 by 900 gets min(1, 0.5, 0.67) and becomes 800 by 450.
    sprite->setContentSize(size * std::min({1.0f, screen.width / size.width, screen.height / size.height}));
    addChild(LayerColor::create(kBlack), -1);
    setContentSize(screen);
    // Without this the fade in dismiss would not reach the picture and the black layer.
    setCascadeOpacityEnabled(true);
    Align(sprite).center();
    Align(this).center();
    return true;
}

void PictureView::dismiss() {
    if (std::exchange(_dismissing, true)) return;
    addChild(engine::create<ShallowTouches>(), ShallowTouches::kZOrder);
    runAction(sequence(spawn(fadeOut(0.1f), scaleTo(0.1f, 0)), removeSelf()));
}

void PictureView::onEnter() {
    Widget::onEnter();
    registerTouchEvents(this)->swallowsTouches = true;
    registerKeyboardEvents(this);
}

void PictureView::onExit() {
    EventDispatcher::get().removeAllOf(this);
    Widget::onExit();
}

bool PictureView::onKeyReleased() {
    dismiss();
    return true;
}

}  // namespace orrin
