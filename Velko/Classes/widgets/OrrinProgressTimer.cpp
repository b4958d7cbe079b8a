/*
 * Configures a bar pinned at its left edge whose width alone varies, and copies displayed opacity
 * to the sprite.
 */
#include "Velko/Classes/widgets/OrrinProgressTimer.h"

namespace orrin {

void OrrinProgressTimer::setHorizontalBar() {
    setType(Type::kBar);
    setMidpoint({0, 0.5f});
    setBarChangeRate({1, 0});
}

void OrrinProgressTimer::onDisplayedColorChanged() {
    ProgressTimer::onDisplayedColorChanged();
    if (getSprite()) getSprite()->setOpacity(getDisplayedOpacity());
}

}  // namespace orrin
