/*
 * Computes node positions inside a parent and returns the same object from each placing call, so
 * that calls chain. Sizes, anchors and sibling positions are read at the moment of the call: set
 * scale, content and parent first, because later changes are not followed.
 */
#include "Velko/Classes/util/Align.h"

#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Screen.h"

using namespace engine;

namespace orrin {
namespace {

/// From the lower left corner to the position, unscaled.
Vec2 cornerToPosition(const Node* node) {
    // When the anchor is ignored, the position is itself the corner, so the distance is zero.
    return node->isIgnoreAnchorPointForPosition() ? Vec2() : node->getAnchorPointInPoints();
}

Vec2 cornerOf(const Node* node) {
    // A null node counts as a corner at the origin, which belowLeft relies on when it has no
    // sibling.
    return node ? node->getPosition() - cornerToPosition(node) : Vec2();
}

}  // namespace

Align& Align::centerX(float dx) {
    if (_node) _node->setPositionX(getCenter(_node->getParent()).x + dx);
    return *this;
}

Align& Align::centerY(float dy) {
    if (_node) _node->setPositionY(getCenter(_node->getParent()).y + dy);
    return *this;
}

Align& Align::right(float margin) {
    if (_node) _node->setPositionX(getParentSize().width - margin);
    return *this;
}

Align& Align::rightBottom(float margin, float y) {
    if (_node) _node->setPosition(getParentSize().width - margin, y);
    return *this;
}

Align& Align::leftTop(float x, float margin) {
    if (_node) _node->setPosition(x, getParentSize().height - margin);
    return *this;
}

Align& Align::leftMargin(float margin) {
    if (_node) _node->setPositionX(margin + _node->getAnchorPoint().x * getScaledSize(_node).width);
    return *this;
}

Align& Align::bottomMargin(float margin) {
    if (_node) _node->setPositionY(margin + getPlacementAnchor(_node).y * getScaledSize(_node).height);
    return *this;
}

// With parent width 400, node width 100, a centred anchor and margin 10, x becomes 400 - (10 + 50)
// = 340, so the right edge lies at 390.
Align& Align::rightMargin(float margin) {
    return _node ? right(margin + _node->getAnchorPoint().x * getScaledSize(_node).width) : *this;
}

Align& Align::topMargin(float margin) {
    if (!_node) return *this;
    // Passing the current x back leaves the horizontal placement alone.
    return leftTop(_node->getPositionX(), margin + getPlacementAnchor(_node).y * getScaledSize(_node).height);
}

Align& Align::belowCenter(const Node* other, float gap) {
    if (_node && other) _node->setPosition(other->getPositionX(), yBelow(other, gap));
    return *this;
}

Align& Align::belowLeft(const Node* other, float dx, float gap) {
    if (_node) _node->setPosition(cornerOf(other).x + cornerToPosition(_node).x + dx, yBelow(other, gap));
    return *this;
}

float Align::yBelow(const Node* other, float gap) const {
    // A sibling's corner at 200, gap 10, height 40 and a centred anchor give 200 - 10 - 40 + 20 =
    // 170, which puts the top edge at 190.
    return cornerOf(other).y - gap - _node->getContentSize().height + cornerToPosition(_node).y;
}

Size Align::getParentSize() const {
    const Size parent = _node && _node->getParent() ? getScaledSize(_node->getParent()) : Size();
    const Size screen = getVisibleSize();
    return {parent.width != 0 ? parent.width : screen.width, parent.height != 0 ? parent.height : screen.height};
}

}  // namespace orrin
