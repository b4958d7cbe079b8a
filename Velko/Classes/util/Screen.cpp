/*
 * Reports the size of the design area, classifies it as tall or wide, and works out the part free
 * of cut-outs. That part is computed on the first request and kept in a global until it is reset.
 */
#include "Velko/Classes/util/Screen.h"

#include "engine/scene/Director.h"
#include "platform/bridge/Velko.h"

using namespace engine;

namespace orrin {
namespace {

constexpr float kTallScreenHeight = 1500;
constexpr float kWideScreenWidth = 900;

/// Of zero size until it has been worked out.
Rect gSafeAreaRect;

}  // namespace

Size getVisibleSize() {
    return Director::get().getVisibleSize();
}

float getScreenHeight() {
    return getVisibleSize().height;
}

bool isTallScreen() {
    return getScreenHeight() > kTallScreenHeight;
}

bool isWideScreen() {
    return getVisibleSize().width > kWideScreenWidth;
}

Rect getSafeAreaRect() {
    if (gSafeAreaRect.size.isZero()) {
        const auto [bottom, left, right, top] = velko::getDisplayCutout();
        // A negative inset counts as zero, so the area never reaches beyond the design area.
        const auto inset = [](float x, float y) { return Vec2(std::max(x, 0.0f), std::max(y, 0.0f)); };
        gSafeAreaRect = Rect::between(inset(left, bottom), getVisibleSize().toVec2() - inset(right, top));
    }
    return gSafeAreaRect;
}

void resetSafeAreaRect() {
    gSafeAreaRect = {};
}

}  // namespace orrin
