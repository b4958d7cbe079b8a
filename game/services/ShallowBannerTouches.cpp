/*
 * Draws a strip across the screen and swallows the touches that begin on it. `init` fixes its
 * size, and the touch listener lasts from `onEnter` to `onExit`.
 */
#include "game/services/ShallowBannerTouches.h"

#include "engine/input/EventDispatcher.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Director.h"
#include "game/services/AdManager.h"

using namespace engine;

namespace {

constexpr float kMargin = 20;
constexpr Color4B kGrey{115, 115, 115, 255};

}  // namespace

bool ShallowBannerTouches::init() {
    // The banner's height is read once, so a banner that changes later does not resize the strip.
    // Without a banner it is still 20 high.
    setContentSize({Director::get().getVisibleSize().width, getBannerAdHeight() + kMargin});
    addChild(LayerColor::create(kGrey, getContentSize()));
    return true;
}

void ShallowBannerTouches::onEnter() {
    Node::onEnter();
    auto* listener = listen<TouchListener>(this);
    listener->swallowsTouches = true;
    listener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
}

void ShallowBannerTouches::onExit() {
    // `onEnter` adds a new listener each time, so without this a node that is put back would have
    // two.
    EventDispatcher::get().removeAllOf(this);
    Node::onExit();
}

bool ShallowBannerTouches::onTouchBegan(const Touch& touch) const {
    // True claims the touch, which then goes no further; false leaves a touch outside the strip to
    // other listeners.
    return containsWorldPoint(touch.location);
}
