/*
 * Makes a node that draws one untextured quad. Each init ends in the one with a colour and a size,
 * which stores both in the node itself, and draw reads them back, so a later change of size,
 * colour or opacity shows the next time it is drawn.
 */
#include "engine/render/LayerColor.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

LayerColor* LayerColor::create(Color4B color) {
    return engine::create<LayerColor>(color);
}

LayerColor* LayerColor::create(Color4B color, Size size) {
    return engine::create<LayerColor>(color, size);
}

bool LayerColor::init() {
    return init({kBlack, 0});
}

bool LayerColor::init(Color4B color) {
    return init(color, Director::get().getVisibleSize());
}

bool LayerColor::init(Color4B color, Size size) {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(kAnchorMiddle);
    setContentSize(size);
    setColor(color.rgb());
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const Affine& toWorld) {
    const Rect box({}, getContentSize());
    if (!box.isEmpty()) renderer.drawQuad(Paint::of(*this, nullptr, _blend), Quad::make(box, {}), toWorld);
}

}  // namespace engine
