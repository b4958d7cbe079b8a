/*
 * The node sizes itself to its first child plus the insets, within the minimum and maximum, and
 * then places that child in the room left. The size setters and addChild lay out at once through
 * requestLayout. The calls from update and visit catch a child that has changed size since, by
 * comparing it with _lastChildSize. Further children are neither measured nor placed.
 */
#include "Velko/Classes/widgets/Padding.h"

#include "Velko/Classes/util/NodeUtils.h"

using namespace engine;

namespace orrin {

void Padding::setBackground(const std::string& name, const Rect& capInsets) {
    setSpriteFrame(name);
    setCapInsets(capInsets);
}

void Padding::setPadding(const Rect& padding) {
    _padding = padding;
    requestLayout();
}

void Padding::setMinSize(Size size) {
    _minSize = size;
    requestLayout();
}

void Padding::setMaxSize(Size size) {
    _maxSize = size;
    requestLayout();
}

void Padding::requestLayout() {
    _dirty = true;
    doLayout();
}

Size Padding::getChildContentSize() const {
    return getChildren().empty() ? Size() : getChildren().front()->getContentSize();
}

void Padding::doLayout() {
    if (!isLayoutDirty()) return;
    _dirty = false;
    _lastChildSize = getChildContentSize();

    // The rectangle's origin holds left and bottom, its size right and top: {10, 5, 20, 15} gives
    // insets of 30 by 20.
    const Size insets = _padding.size + Size(_padding.origin.x, _padding.origin.y);
    const auto capped = [](float length, float limit) { return limit > 0 ? std::min(length, limit) : length; };
    const Size wanted = _lastChildSize + insets;
    const Size wrapped(capped(wanted.width, _maxSize.width), capped(wanted.height, _maxSize.height));
    const Size size(std::max(wrapped.width, _minSize.width), std::max(wrapped.height, _minSize.height));

    setContentSize(size);
    if (!getChildren().empty()) {
        // With those insets, a child of 100 by 40 wants 130 by 60. A minimum width of 150 leaves
        // 20 spare, so the room starts at x 10 + 10 = 20 and stays 100 by 40.
        placeChild(getChildren().front(), {_padding.origin + (size - wrapped).center(), wrapped - insets});
    }
}

void Padding::placeChild(Node* child, const Rect& room) {
    constexpr float kRounding = 0.01f;
    const auto fit = [](float length, float limit) {
        // The tolerance keeps rounding from shrinking a child that fits. The division is reached
        // only with a length above zero.
        return length > std::max(limit, 0.0f) + kRounding ? std::max(limit, 0.0f) / length : 1;
    };
    const Size size = child->getContentSize();
    const float scale = std::min(fit(size.width, room.size.width), fit(size.height, room.size.height));

    // A scale that the child was given by its owner is left alone.
    if (std::exchange(_shrankChild, scale < 1) || scale < 1) child->setScale(scale);
    const Vec2 anchor = getPlacementAnchor(child);
    child->setPosition(room.origin + Vec2(anchor.x * size.width, anchor.y * size.height) * scale);
}

void Padding::addChild(Node* child, int z) {
    Scale9Sprite::addChild(child, z);
    requestLayout();
}

void Padding::onEnter() {
    Scale9Sprite::onEnter();
    scheduleUpdate();
}

void Padding::update(float) {
    doLayout();
}

void Padding::visit(Renderer& renderer, const Affine& parentToWorld) {
    doLayout();
    Scale9Sprite::visit(renderer, parentToWorld);
}

}  // namespace orrin
