/*
 * Builds square clips with rounded corners from one mask picture, and finds the lowest y free for
 * controls.
 */
#include "game/events/travel/PostcardParts.h"

#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Screen.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Scale9Sprite.h"
#include "game/services/AdManager.h"

using namespace engine;

namespace {

/// Its upper corners are round.
void addMask(Node* stencil, Size size, Vec2 centre, float rotation = 0) {
    Node* mask = orrin::makeScale9Sprite(stencil, "travel/img_postcard_bg_mask.png", {25, 28, 1, 1});
    if (!mask) return;
    mask->setContentSize(size);
    mask->setPosition(centre);
    mask->setRotation(rotation);
}

ClippingNode* makeEmptyClip(float side) {
    ClippingNode* clip = ClippingNode::create(Node::create());
    // Stencil pixels below half opacity cut the content away, so the clip follows the mask's round
    // corners and not its rectangle.
    clip->setAlphaThreshold(0.5f);
    clip->setContentSize({side, side});
    clip->setAnchorPoint({0.5f, 0.5f});
    return clip;
}

}  // namespace

ClippingNode* makeCardClip(float side) {
    ClippingNode* clip = makeEmptyClip(side);
    addMask(clip->getStencil(), {side, side}, {side / 2, side / 2});
    return clip;
}

ClippingNode* makePostcardClip(float side) {
    ClippingNode* clip = makeEmptyClip(side);
    addMask(clip->getStencil(), {side, side / 2}, {side / 2, side * 0.75f});
    // The lower half is the same mask upside down, which brings its round corners to the bottom.
    // With a side of 400, the halves are 200 high, centred at y 300 and 100, and meet at 200.
    addMask(clip->getStencil(), {side, side / 2}, {side / 2, side * 0.25f}, 180);
    return clip;
}

float getUsableBottom() {
    return orrin::getSafeAreaRect().minY() + (isBannerOnTop() ? 0 : getBannerAdHeight());
}
