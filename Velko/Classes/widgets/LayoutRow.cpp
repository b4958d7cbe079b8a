/*
 * Adding a child marks the row dirty, and doLayout then flips the children across the row's width
 * if mirroring is on and the language reads right to left. A zero-delay callback and visit both
 * call doLayout. Whichever comes first does the work, and the other finds the row clean.
 */
#include "Velko/Classes/widgets/LayoutRow.h"

#include "Velko/Classes/text/Language.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Screen.h"

using namespace engine;

namespace orrin {

bool LayoutRow::init(bool mirror) {
    _mirror = mirror;
    return true;
}

void LayoutRow::requestLayout() {
    _dirty = true;
    if (isLayoutDirty()) scheduleOnce([this] { doLayout(); }, 0, "mirror");
}

bool LayoutRow::isLayoutDirty() const {
    return _dirty && _mirror && isRightToLeft();
}

void LayoutRow::doLayout() {
    if (!isLayoutDirty()) return;
    _dirty = false;
    // The flip is measured from the row's width, so an unsized row first takes its parent's size
    // or the screen's.
    if (getContentSize().isZero())
        setContentSize(getParentSize(this).isZero() ? getVisibleSize() : getParentSize(this));

    for (Node* child : getChildren()) {
        const Vec2 anchor = getPlacementAnchor(child);
        // In a row 300 wide, a child whose left edge is at 10 ends with its right edge at 290,
        // since its anchor moves to its right side.
        const float left = child->getPositionX() - anchor.x * getScaledSize(child).width;
        child->setIgnoreAnchorPointForPosition(false);
        child->setAnchorPoint({1, anchor.y});
        child->setPositionX(getContentSize().width - left);
    }
}

void LayoutRow::addChild(Node* child, int z) {
    Node::addChild(child, z);
    requestLayout();
}

void LayoutRow::visit(Renderer& renderer, const Affine& parentToWorld) {
    doLayout();
    Node::visit(renderer, parentToWorld);
}

}  // namespace orrin
