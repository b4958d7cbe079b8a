/*
 * Lays a mark over a box and shows or hides it as the selection changes. A click flips the
 * selection and then tells the callback, while the press states only scale and fade both pictures
 * through showLook().
 */
#include "engine/ui/CheckBox.h"

#include "engine/render/Sprite.h"

namespace engine::ui {
namespace {

constexpr float kPressedScale = 1.1f;
constexpr uint8_t kDisabledOpacity = 110;

}  // namespace

CheckBox* CheckBox::create(const std::string& box, const std::string& mark) {
    return engine::create<CheckBox>(box, mark);
}

bool CheckBox::init(const std::string& box, const std::string& mark) {
    _box = Sprite::create(box);
    _mark = Sprite::create(mark);
    // Checked before either is added, as everything below uses both.
    if (!_box || !_mark) return false;
    addChild(_box);
    addChild(_mark);
    setCascadeOpacityEnabled(true);
    // Also centres the pictures, so they must exist by now.
    setContentSize(_box->getContentSize());
    setSelected(false);
    setTouchEnabled(true);
    return true;
}

void CheckBox::setSelected(bool selected) {
    _selected = selected;
    _mark->setVisible(selected);
}

void CheckBox::setContentSize(Size size) {
    Widget::setContentSize(size);
    for (Sprite* picture : {_box, _mark}) picture->setPosition(size.center());
}

void CheckBox::onPressStateChangedToNormal() {
    showLook(1, 255);
}

void CheckBox::onPressStateChangedToPressed() {
    showLook(kPressedScale, 255);
}

void CheckBox::onPressStateChangedToDisabled() {
    showLook(1, kDisabledOpacity);
}

void CheckBox::showLook(float scale, uint8_t opacity) {
    for (Sprite* picture : {_box, _mark}) {
        picture->setScale(scale);
        picture->setOpacity(opacity);
    }
}

void CheckBox::onClicked() {
    setSelected(!_selected);
    // Calls a copy, so the callback may replace itself while it runs. The selection has changed by
    // then.
    if (const ChangeCallback callback = _onChange) callback(_selected);
}

}  // namespace engine::ui
