/*
 * Builds a message on a stretched background, adds it to the target scene and leaves the rest to
 * one action sequence, which ends by removing the node. Callers keep no pointer to it.
 */
#include "Velko/Classes/widgets/Toast.h"

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Screen.h"
#include "engine/actions/Actions.h"
#include "engine/render/Scale9Sprite.h"

using namespace engine;

namespace orrin {
namespace {

constexpr int kToastZOrder = 1000;
constexpr float kFontSize = 32;
constexpr float kMaxLineWidth = 400;
constexpr Size kRoomAroundText{120, 40};

}  // namespace

void Toast::show(const std::string& text, Vec2 offset) {
    // Without a target scene the message is dropped.
    if (Scene* scene = getTargetScene()) scene->addChild(engine::create<Toast>(text, offset), kToastZOrder);
}

bool Toast::init(const std::string& text, Vec2 offset) {
    Node* background = makeScale9Sprite(this, "toast_bg.png", {12, 12, 8, 12});
    if (!background) return false;

    Label* label = makeLabel(background, text, kFontSize);
    label->setHorizontalAlignment(TextHAlignment::kCenter);
    // Only a wider text gets a fixed width and wraps; a short one keeps its own width, so that the
    // background stays close around it.
    if (label->getContentSize().width > kMaxLineWidth) label->setDimensions(kMaxLineWidth, 0);

    // A text of 200 by 40 gets a background of 320 by 80.
    background->setContentSize(label->getContentSize() + kRoomAroundText);
    background->setPosition(Vec2(getVisibleSize().width / 2, getScreenHeight() / 4) + offset);
    Align(label).center();

    // The fades act on the toast itself, so its opacity has to reach the background and label.
    enableCascadeOpacityRecursively(this);
    setOpacity(0);
    // About 1.4 seconds from start to removal.
    runAction(sequence(fadeIn(0.2f), delay(1), fadeOut(0.2f), removeSelf()));
    return true;
}

}  // namespace orrin
