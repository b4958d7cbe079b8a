/*
 * Shows hit points as a row of heart sprites. `setMaxHp` builds the row, and `restHeart` gives one
 * heart its picture and place, whether the row is new, reset or just done shaking. When a point is
 * lost the count drops at once, and the picture follows after the shake.
 */
#include "Velko/Classes/voui/HpWidget.h"

#include "Velko/Classes/layout/Attributes.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/voui/WidgetSheet.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

using namespace engine;
using namespace orrin;

namespace voui {
namespace {

constexpr float kGap = 8;
/// They add up to nothing.
constexpr float kShakes[] = {-20, 35, -27, 18, -9, 3};
constexpr float kShakeSeconds = 0.08f;

}  // namespace

bool HpWidget::init(const Json& element) {
    return init(getString(element, "icon"), getInt(element, "max"));
}

bool HpWidget::init(const std::string& icon, int max) {
    // The hearts' pictures are looked up in `setMaxHp`, so the sheet is loaded first.
    loadWidgetSheet();
    _icon = icon;
    setMaxHp(max);
    return true;
}

void HpWidget::setMaxHp(int max) {
    for (Sprite* heart : std::exchange(_hearts, {})) removeChild(heart);
    _current = _max = std::max(max, 0);
    setContentSize({});

    for (int index = 0; index < _max; ++index) {
        Sprite* heart = makeSprite(this, getPicture(true));
        // The row may thus hold fewer hearts than `_max`, which is why other methods go by the
        // size of `_hearts`.
        if (!heart) return;
        _hearts.push_back(heart);
        // `restHeart` finds the sprite through `_hearts`, so it has to be stored before this call.
        restHeart(index);
        setContentSize({heart->getBoundingBox().maxX(), heart->getContentSize().height});
    }
}

void HpWidget::setCurrentHp(int current) {
    _current = std::clamp(current, 0, _max);
    for (int index = 0; index < std::ssize(_hearts); ++index) restHeart(index);
}

/// Ends a shake, which would otherwise go on to empty a heart that has been refilled meanwhile.
void HpWidget::restHeart(int index) {
    Sprite* heart = _hearts[index];
    heart->stopAllActions();
    heart->setSpriteFrame(getPicture(index < _current));
    const Size size = _hearts.front()->getContentSize();
    // Hearts 40 wide have their centres at 20, 68 and 116, one width and one gap apart.
    heart->setPosition(size.center() + Vec2((size.width + kGap) * index, 0));
}

void HpWidget::loseHp() {
    if (_current < 1) return;
    // Counting down first gives the index of the last full heart: from 3 points, heart 2.
    // `restHeart` later finds that 2 is not below the new count of 2, and shows it empty.
    const int index = --_current;
    if (index >= std::ssize(_hearts)) return;

    std::vector<Action*> steps;
    for (float shift : kShakes) steps.push_back(moveBy(kShakeSeconds, {shift, 0}));
    steps.push_back(call([this, index] { restHeart(index); }));
    _hearts[index]->runAction(sequence(steps));
}

}  // namespace voui
