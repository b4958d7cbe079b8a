/*
 * Shows a single bubble at a time, tracked by a weak pointer that `show` sets and `onExit` clears.
 * `init` stores its arguments, then calls the virtual steps for content, layout and animation in
 * that order, so a subclass can replace any of them. The animation ends by removing the tip, which
 * frees the place for the next one.
 */
#include "Velko/Classes/widgets/ToolTip.h"

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "engine/actions/Actions.h"
#include "engine/render/Scale9Sprite.h"

using namespace engine;

namespace orrin {
namespace {

constexpr float kFontSize = 28;
constexpr float kLineWidth = 450;
constexpr Size kRoomAroundText{50, 20};
constexpr float kStaySeconds = 2;

}  // namespace

ToolTip* ToolTip::show(const std::string& background, const std::string& text, Vec2 position, Vec2 labelOffset,
                       Node* parent) {
    // While a tip is up, the new text, position and parent are ignored, and the caller gets the
    // earlier tip.
    if (_currentToolTip) return _currentToolTip;
    if (!parent) parent = getTargetScene();
    if (!parent) return nullptr;

    auto* tip = make<ToolTip>(parent, background, text, labelOffset);
    if (tip) tip->setPosition(position);
    // When `make` gives null, this stores null, so the next call can try again.
    return _currentToolTip = tip;
}

bool ToolTip::init(const std::string& background, const std::string& text, Vec2 labelOffset) {
    _backgroundImage = background;
    _message = text;
    _labelOffset = labelOffset;
    // Takes no arguments: it reads the three fields set above, so they must be filled first.
    makeContent();
    if (!_background) return false;

    updateLayout();
    enableCascadeOpacityRecursively(this);
    setOpacity(0);
    showEnterAnimation(kStaySeconds);
    return true;
}

void ToolTip::makeContent() {
    _background = makeScale9Sprite(this, _backgroundImage, {48, 48, 2, 2});
    if (!_background) return;

    _label = makeBoldLabel(_background, _message, kFontSize);
    _label->setHorizontalAlignment(TextHAlignment::kCenter);
    // A fixed width with height 0 wraps the text and lets the label's height follow from its
    // lines.
    _label->setDimensions(kLineWidth, 0);

    const Size text = _label->getContentSize();
    const Size picture = _background->getContentSize();
    _background->setContentSize(Size(std::max(text.width, picture.width), std::min(text.height, picture.height)) +
                                kRoomAroundText);
}

void ToolTip::updateLayout() {
    // The tip takes the background's size, so centring the background makes the two coincide. This
    // must run again whenever the background is resized, as in `setMinHeight`.
    setContentSize(_background->getContentSize());
    Align(_background).center();
    Align(_label).center(_labelOffset);
}

void ToolTip::showEnterAnimation(float stay) {
    runAction(sequence(fadeIn(0.3f), delay(stay), fadeOut(0.3f), removeSelf()));
}

void ToolTip::setMinHeight(float height) {
    const Size size = _background->getContentSize();
    // Only ever raises the height: with a minimum of 80, a bubble of 60 becomes 80 and one of 100
    // stays as it is.
    _background->setContentSize({size.width, std::max(size.height, height)});
    updateLayout();
}

void ToolTip::onExit() {
    Widget::onExit();
    // Clears the pointer on leaving the scene, even if something still holds the node, so that
    // `show` can make a new tip. The comparison keeps the exit of another tip from clearing the
    // current one.
    if (_currentToolTip == this) _currentToolTip.reset();
}

}  // namespace orrin
