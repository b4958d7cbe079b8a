/*
 * Sizes a flat button to the visible width and to the safe area's height less the banner, gives it
 * a bold caption that fits a set width, and starts the caption's endless beat.
 */
#include "Velko/Classes/voui/ContinueButton.h"

#include "Velko/Classes/GameDelegate.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Animations.h"
#include "Velko/Classes/util/Screen.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"

using namespace engine;
using namespace orrin;

namespace voui {
namespace {

/// Leaves the buttons along the top of the screen within reach.
constexpr float kDrop = 80;
constexpr float kTextWidth = 650;

}  // namespace

bool ContinueButton::init() {
    FlatButton::init();
    const Rect safeArea = getSafeAreaRect();
    const float banner = game().getBannerAdHeight();
    // Only a banner at the bottom lifts the lower edge. With a safe area from 40 and a banner of
    // 100, that edge is at 140, or at 40 when the banner is on top.
    const float bottom = safeArea.minY() + (game().isBannerOnTop() ? 0 : banner);
    const Size size(getVisibleSize().width, safeArea.size.height - banner);

    configure([&] {
        setContentSize(size);
        enableBold();
        setText(L_STR("TAP TO CONTINUE"), 60);
        setTextColor(kBlack);
        setLabelOffset({0, -302});
        enableAutoScale(kTextWidth);
    });
    setPosition(size.center() + Vec2(0, bottom - kDrop));
    // The beat is built on the label's present scale, so this has to follow the text and its
    // fitting above.
    _label->runAction(repeatForever(doubleBeatAction(_label->getScale(), 1.5f)));
    return true;
}

}  // namespace voui
