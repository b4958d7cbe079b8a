// Where a button's parts go.

#include "Velko/Classes/text/Language.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace orrin {
namespace {

/// What is left of a button's area inside its padding.
Rect paddedArea(Size size, const FlatButton::Padding& padding) {
    // A button of 100 by 40 with 10 on the left and 30 on the right leaves x from 10 to 70, so the
    // middle of its area is at 40, not 50.
    return Rect::between({padding.left, padding.bottom}, {size.width - padding.right, size.height - padding.top});
}

}  // namespace

void FlatButton::configure(const std::function<void()>& changes) {
    // The earlier value is put back rather than false, so a configure inside another does not end
    // the outer hold. The inner one then only marks the button dirty, and the outer one does the
    // layout.
    const bool wasHeld = std::exchange(_layoutHeld, true);
    changes();
    _layoutHeld = wasHeld;
    if (_dirty) requestLayout();
}

void FlatButton::requestLayout() {
    _dirty = true;
    if (!_layoutHeld) forceLayout();
}

void FlatButton::forceLayout() {
    // Held, because a subclass's layout may well call setters.
    const bool wasHeld = std::exchange(_layoutHeld, true);
    doLayout();
    _layoutHeld = wasHeld;
    // Cleared last, so that requests made by setters during the layout are dropped instead of
    // causing another one.
    _dirty = false;
}

void FlatButton::setContentSize(Size size) {
    Widget::setContentSize(size);
    // Once a size other than zero has been given, the button never goes back to following its
    // content.
    _fixedSize |= !size.isZero();
    requestLayout();
}

void FlatButton::doLayout() {
    if (_textAlign == kTextAlign::kHorizontal) {
        layoutHorizontally();
    } else {
        layoutVertically();
    }

    // Read after the content is placed, because fitContent may just have changed the button's
    // size.
    const Rect area = paddedArea(getContentSize(), _padding);
    for (Scale9Sprite* background : {_bgNormal, _bgClick, _bgDisabled}) {
        if (!background) continue;
        background->setContentSize(area.size);
        background->setPosition(area.center());
    }
    if (_bgColorLayer) {
        _bgColorLayer->setContentSize(area.size);
        _bgColorLayer->setPosition(area.origin);
    }
    // The stencil copies the sizes and places of background and icon, so it is rebuilt once these
    // are set and before shiftContent moves the icon.
    if (_clickMask) ensureClickMask();
    shiftContent();
}

void FlatButton::layoutVertically() {
    const Size content = fitContent(0);
    const float x = getContentSize().width / 2;
    // In a button 100 high without padding, an icon of 40, a gap of 10 and a label of 20 make 70.
    // The top is then at 50 + 35 = 85, the icon's middle at 65 and the label's at 25.
    const float top = paddedArea(getContentSize(), _padding).center().y + content.height / 2;
    const float iconHeight = getIconSize().height;

    placeIcon(Vec2(x, top - iconHeight / 2) + _iconOffset);
    placeLabel(Vec2(x, top - iconHeight - _textMargin - getLabelSize().height / 2) + _labelOffset);
}

void FlatButton::layoutHorizontally() {
    const float beforeLabel = _icon ? getIconSize().width + _textMargin : 0;
    const Size content = fitContent(beforeLabel);
    const Vec2 middle(paddedArea(getContentSize(), _padding).center().x, getContentSize().height / 2);

    const float readingDirection = isRightToLeft() ? -1 : 1;
    const auto at = [&](float fromRowStart, Vec2 offset) {
        // With an icon of 30, a gap of 10 and a label of 60, the label's middle is 70 from the
        // start of a row of 100. That puts it 20 right of the middle, or 20 left of it when
        // reading right to left. The horizontal offset is mirrored too.
        return middle + Vec2(readingDirection * (fromRowStart - content.width / 2 + offset.x), offset.y);
    };
    placeIcon(at(getIconSize().width / 2, _iconOffset));
    placeLabel(at(beforeLabel + getLabelSize().width / 2, _labelOffset));
}

/// Shrinks the label if it must, lets a button without a size of its own take that of its content, and answers that.
Size FlatButton::fitContent(float widthBesideLabel) {
    // Without a given width or a fixed size, the button's width follows the label, so there is
    // nothing to shrink to. A fixed width of 200 with 50 taken by icon and gap leaves a room of
    // 150.
    if (_autoScale && _label && (_autoScaleWidth > 0 || _fixedSize)) {
        const float room = (_autoScaleWidth > 0 ? _autoScaleWidth : getContentSize().width) - widthBesideLabel;
        shrinkToWidth(_label, std::max(room, 0.0f));
    }
    const Size content = getInstinctSize();
    // The base class's version, because the button's own would mark the size as fixed and ask for
    // another layout.
    if (!_fixedSize) Widget::setContentSize(content);
    return content;
}

Size FlatButton::getInstinctSize() const {
    const Size icon = getIconSize();
    const Size label = getLabelSize();
    const float gap = _icon && _label ? _textMargin : 0;
    if (_textAlign == kTextAlign::kHorizontal)
        return {icon.width + gap + label.width, std::max(icon.height, label.height)};
    return {std::max(icon.width, label.width), icon.height + gap + label.height};
}

Size FlatButton::getIconSize() const {
    // Reckoned from _iconScale, not from the sprite's present scale, so an action that scales the
    // icon does not disturb the layout.
    return _icon ? _icon->getContentSize() * _iconScale : Size();
}

Size FlatButton::getLabelSize() const {
    return _label ? getScaledSize(_label) : Size();
}

void FlatButton::placeIcon(Vec2 position) {
    if (!_icon) return;
    if (_iconScale > 0) _icon->setScale(_iconScale);
    _icon->setPosition(_iconLaidOutPos = position);
}

void FlatButton::placeLabel(Vec2 position) {
    if (_label) _label->setPosition(_labelLaidOutPos = position);
}

void FlatButton::drawUnderLine(Color4B color) {
    if (!_underline || !_label) return;
    const Vec2 half = getLabelSize().center();
    // A label 80 wide and 20 high at (100, 30) with an offset of -2 gets a line from (60, 18) to
    // (140, 18).
    const Vec2 middle = _label->getPosition() + Vec2(0, _underlineOffset - half.y);
    _underline->clear();
    _underline->drawLine(middle - Vec2(half.x, 0), middle + Vec2(half.x, 0), color);
}

}  // namespace orrin
