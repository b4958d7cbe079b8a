/*
 * Keeps one icon per stage in a column and makes them anew at each change of state. finishStage()
 * moves the current stage on by one; updateState() then cross-fades the icons whose stage was just
 * finished or reached, and swaps the others at once.
 */
#include "game/level/objects/StageEntry.h"

#include "Velko/Classes/util/NodeUtils.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "game/level/objects/Effects.h"

using namespace engine;

namespace {

constexpr Size kSize{112, 270};
constexpr Vec2 kTopMiddle{0.5f, 1};
constexpr float kSpacing = 70;
/// The current stage's icon is the largest, and pushes those below it down.
constexpr float kLockedDrop = 10;

/// Cross-fades two icons while each takes on the other's height.
void morph(Node* from, Node* to) {
    const Vec2 destination = to->getPosition();
    const float fromHeight = from->getContentSize().height;
    const float toHeight = to->getContentSize().height;

    to->setPosition(from->getPosition());
    // From 60 high to 90, the new icon starts at 60 / 90 and grows to 1, while the old one
    // stretches to 1.5.
    to->setScaleY(fromHeight * from->getScaleY() / toHeight);
    to->setOpacity(0);
    to->runAction(spawn(fadeIn(kFadeSeconds), scaleTo(kFadeSeconds, 1), moveTo(kFadeSeconds, destination)));
    from->runAction(spawn(scaleTo(kFadeSeconds, 1, toHeight / fromHeight), moveTo(kFadeSeconds, destination)));
    fadeOutAndRemove(from);
}

}  // namespace

bool StageEntry::init(int current, int total) {
    _current = current;
    // A negative total would turn into a huge size.
    _icons.resize(std::max(total, 0));
    setContentSize(kSize);
    setAnchorPoint(kAnchorMiddle);
    updateState();
    return true;
}

void StageEntry::finishStage() {
    ++_current;
    updateState();
}

void StageEntry::updateState() {
    for (int stage = 0; stage < std::ssize(_icons); ++stage) {
        Node* icon = addIcon(stage);
        Node* old = std::exchange(_icons[stage], icon);
        // Once stage 1 is done, `_current` is 2: stage 1 turns from current to done and stage 2
        // from locked to current.
        if (old && icon && (stage == _current || stage == _current - 1)) {
            morph(old, icon);
        } else {
            removeChild(old);
        }
    }
    // Needed after each rebuild, as the icons and their bars are new.
    orrin::enableCascadeOpacityRecursively(this);
}

Node* StageEntry::addIcon(int stage) {
    const bool done = stage < _current;
    const bool locked = stage > _current;
    Sprite* icon = orrin::makeSprite(this, done     ? "stage/img_complete.png"
                                           : locked ? "stage/img_lock.png"
                                                    : "stage/img_now.png");
    if (!icon) return nullptr;
    icon->setAnchorPoint(kTopMiddle);
    // A locked stage 2 hangs at 270 - 70 * 2 - 10 = 120.
    icon->setPosition(kSize.width / 2, kSize.height - kSpacing * stage - (locked ? kLockedDrop : 0));
    // The bar leads down to the next icon, so the last one has none.
    if (stage + 1 == std::ssize(_icons)) return icon;

    if (Sprite* bar = orrin::makeSprite(icon, done ? "stage/img_progress_gray.png" : "stage/img_progress_white.png")) {
        bar->setAnchorPoint(kTopMiddle);
        bar->setPosition(icon->getContentSize().width / 2, 10);
        bar->setScaleY(3.5f);
        bar->setLocalZOrder(-1);
    }
    return icon;
}
