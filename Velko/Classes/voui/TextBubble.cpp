/*
 * Puts a text on a stretched picture with an arrow and places it above or to the left of a target.
 * Text, width and margins all meet in doLayout(), which sizes the bubble around its label and
 * returns the arrow to the lower edge. Both show methods go through appearBeside() first and only
 * then set the position and the arrow, since the layout would undo an earlier change to the arrow.
 */
#include "Velko/Classes/voui/TextBubble.h"

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/InputEvents.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Screen.h"
#include "Velko/Classes/voui/WidgetSheet.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"

using namespace engine;
using namespace orrin;

namespace voui {
namespace {

constexpr int kZOrder = 1000;
constexpr float kFadeSeconds = 0.1f;
constexpr float kGapAbove = 8;
constexpr float kGapBeside = 16;

}  // namespace

bool TextBubble::init(const std::string& text, float fontSize) {
    loadWidgetSheet();
    if (!Scale9Sprite::init("voui/widget/bubble_name.png", {50, 50, 5, 5})) return false;
    _label = makeBoldLabel(this, text, fontSize);
    _label->setHorizontalAlignment(TextHAlignment::kCenter);
    _arrow = makeSprite(this, "voui/widget/bubble_name_arrow.png");
    if (!_arrow) return false;
    setCascadeOpacityEnabled(true);
    doLayout();
    return true;
}

void TextBubble::setMaxWidth(float width) {
    _maxWidth = width;
    doLayout();
}

void TextBubble::setMargins(const ui::Margin& margins) {
    _margins = margins;
    doLayout();
}

void TextBubble::doLayout() {
    const Size border(_margins.left + _margins.right, _margins.top + _margins.bottom);
    // A limit of 300 with the default margins leaves 300 - 56 = 244 for the text. Without a limit
    // this is negative, and the text is not wrapped.
    const float room = _maxWidth - border.width;
    // Lifting the old wrap lets the label report its natural width; a text wrapped once would
    // otherwise stay narrow after the limit was raised.
    _label->setDimensions(0, 0);
    if (room > 0 && _label->getContentSize().width > room) _label->setDimensions(room, 0);

    const Size text = _label->getContentSize();
    setContentSize(text + border);
    _label->setPosition(Vec2(_margins.left, _margins.bottom) + text.center());
    _arrow->setRotation(0);
    _arrow->setPosition(getContentSize().width / 2, -4.125f);
}

bool TextBubble::appearBeside(Node* target) {
    Scene* scene = target ? target->getScene() : nullptr;
    if (!scene) return false;
    scene->addChild(this, kZOrder);
    doLayout();
    _dismissed = false;
    // A fade left over from the last showing would work against the new one.
    stopAllActions();
    setOpacity(0);
    runAction(fadeIn(kFadeSeconds));
    return true;
}

void TextBubble::showOnTop(Node* target) {
    if (!appearBeside(target)) return;
    const Rect box = target->getWorldBoundingBox();
    const Vec2 half = getScaledSize(this).center();

    // One that is too wide for the screen keeps its left edge on it.
    const float tip = box.center().x;
    // The left bound is applied last and so wins. On a screen 720 wide, a bubble 200 wide for a
    // target at 700 is centred at min(700, 720 - 28 - 100) = 592.
    const float x = std::max(_margins.left + half.x, std::min(tip, getVisibleSize().width - _margins.right - half.x));
    setPosition(x, box.maxY() + kGapAbove + half.y);
    // Converted after setPosition(), because the result depends on where the bubble now stands.
    // The arrow thus keeps pointing at the target when the bubble had to be moved aside.
    _arrow->setPositionX(convertToNodeSpace({tip, 0}).x);
}

void TextBubble::showOnLeft(Node* target) {
    if (!appearBeside(target)) return;
    const Rect box = target->getWorldBoundingBox();
    const Vec2 half = getScaledSize(this).center();

    // Level with the target's middle, unless that would take the lower edge into the bottom
    // margin.
    setPosition(box.minX() - kGapBeside - half.x, std::max(box.center().y, _margins.bottom + half.y));
    _arrow->setRotation(-90);
    Align(_arrow).rightMargin(-14).centerY();
}

void TextBubble::onEnter() {
    Scale9Sprite::onEnter();
    registerTouchEvents(this)->swallowsTouches = false;
}

void TextBubble::onExit() {
    Scale9Sprite::onExit();
    EventDispatcher::get().removeAllOf(this);
}

bool TextBubble::onTouchBegan(const Touch&) {
    // Only the first touch starts the fade; later ones would start it over.
    if (!std::exchange(_dismissed, true)) {
        stopAllActions();
        runAction(fadeOut(kFadeSeconds));
    }
    return false;
}

}  // namespace voui
