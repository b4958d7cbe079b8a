/*
 * Makes the nodes that show a skin, and hands a skin over to the player. `makeSkinPrize` chooses
 * the form: a background is cut to a window by `makeClippedSkin` and set in a frame, while other
 * kinds are plain sprites. Either way the picture comes from `makeSkinSprite`, which falls back in
 * steps and does not answer null for a missing file.
 */
#include "game/results/SkinPicture.h"

#include <algorithm>

#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "engine/core/Format.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "game/player/UncachedSprite.h"
#include "game/player/skins/SkinManager.h"
#include "game/results/ResultStyle.h"

using namespace engine;
using orrin::Align;

namespace results {

namespace {

Sprite* makeSkinSprite(kSkinType kind, int id) {
    Sprite* picture = makeUncachedSprite(nullptr, skinPictureFile(kind, id));
    if (!picture) picture = makeUncachedSprite(nullptr, "res/firstwin/img_gift_box.png");
    return picture ? picture : Sprite::create();
}

}  // namespace

std::string skinPictureFile(kSkinType kind, int id) {
    return format("res/theme/theme_%s_%d.png", skinKindName(kind), id);
}

Node* makeClippedSkin(kSkinType kind, int id, Node* window) {
    const Size size = window->getContentSize();
    // The window is drawn in the clip's coordinates, so its place is the middle of the clip and
    // not of a parent. It must not be null, as its size is read first.
    window->setPosition(size.center());
    ClippingNode* clip = ClippingNode::create(window);
    clip->setAlphaThreshold(0.5f);
    clip->setContentSize(size);
    clip->setAnchorPoint({0.5f, 0.5f});

    Sprite* picture = makeSkinSprite(kind, id);
    clip->addChild(picture);
    Align(picture).center();
    // The larger ratio makes the picture cover the window: 400 by 400 in 376 by 244 gives 0.94 and
    // 0.61, so 0.94 is used and the extra height is cut off. An empty sprite has no size to divide
    // by and is left unscaled.
    if (const Size own = picture->getContentSize(); own.width > 0 && own.height > 0) {
        picture->setScale(std::max(size.width / own.width, size.height / own.height));
    }
    return clip;
}

Node* makeSkinFrame(Node* parent, Size size) {
    return makePanel(parent, "done/img_skin_bg.png", {50, 43, 1, 1}, size);
}

Node* makeSkinPrize(kSkinType kind, int id) {
    if (kind != kSkinType::kBg) return makeSkinSprite(kind, id);
    Node* frame = makeSkinFrame(nullptr, {436, 304});
    Node* view = makeClippedSkin(kind, id, makePanel(nullptr, "theme/img_bg_color.png", {6, 6, 1, 1}, {376, 244}));
    // At -1 the view lies behind the frame, whose border covers its edges. The view is 60 smaller
    // both ways; raised by 7, it leaves 23 above and 37 below.
    frame->addChild(view, -1);
    Align(view).center({0, 7});
    return frame;
}

void giveSkin(kSkinType kind, int id) {
    // The skin is unlocked before it is put on, so the one worn is already owned.
    SkinManager::unlockSkin(kind, id);
    SkinManager::activeSkin(kind, id);
    trackActiveSkin(kind, id);
}

}  // namespace results
