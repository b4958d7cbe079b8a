/*
 * Lines up child widgets by their scaled sizes and draws them, cut off at the layout's edges when
 * clipping is on. A change just marks a layout as due; onEnter(), update() and visit() run it
 * through layoutIfNeeded(), so several changes in a frame share one pass. doLayout() then places
 * the children and onLaidOut() lets a subclass react.
 */
#include "engine/ui/Layout.h"

#include "engine/render/Renderer.h"

namespace engine::ui {

Layout* Layout::create() {
    return engine::create<Layout>();
}

Layout::Layout() {
    Node::setAnchorPoint({0, 0});
}

void Layout::setLayoutType(Type type) {
    _type = type;
    requestLayout();
}

void Layout::layoutIfNeeded() {
    // The flag is cleared before the work, so a layoutIfNeeded() called from within returns at
    // once instead of recursing.
    if (!std::exchange(_layoutDue, false)) return;
    doLayout();
    onLaidOut();
}

Size Layout::getScaledSize(const Node& child) {
    const Size size = child.getContentSize();
    return {size.width * std::abs(child.getScaleX()), size.height * std::abs(child.getScaleY())};
}

void Layout::placeTopLeft(Node& child, Vec2 corner) {
    const Size size = getScaledSize(child);
    const Vec2 anchor = child.isIgnoreAnchorPointForPosition() ? Vec2() : child.getAnchorPoint();
    // The corner's y is the child's top edge and y grows upwards: a child 40 high with anchor y
    // 0.5 lands 20 below the corner.
    child.setPosition(corner + Vec2(anchor.x * size.width, (anchor.y - 1) * size.height));
}

void Layout::doLayout() {
    if (_type == Type::kAbsolute) return;
    Vec2 corner(0, getContentSize().height);
    for (Node* child : getChildren()) {
        if (!dynamic_cast<Widget*>(child)) continue;
        placeTopLeft(*child, corner);
        if (_type == Type::kVertical) corner.y -= getScaledSize(*child).height;
        if (_type == Type::kHorizontal) corner.x += getScaledSize(*child).width;
    }
}

void Layout::addChild(Node* child, int z) {
    requestLayout();
    Widget::addChild(child, z);
}

void Layout::removeChild(Node* child, bool cleanup) {
    requestLayout();
    Widget::removeChild(child, cleanup);
}

void Layout::setContentSize(Size size) {
    Widget::setContentSize(size);
    requestLayout();
}

void Layout::onEnter() {
    Widget::onEnter();
    scheduleUpdate();
    layoutIfNeeded();
}

void Layout::update(float) {
    layoutIfNeeded();
}

bool Layout::showsChildrenAt(Vec2 worldPoint) const {
    return !_clipping || containsWorldPoint(worldPoint);
}

void Layout::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isDrawnBy(renderer)) return;
    // Catches what was changed after this frame's update(), before the children are drawn.
    layoutIfNeeded();
    const Affine toWorld = parentToWorld * getNodeToParentTransform();
    if (_clipping) renderer.pushScissor({{}, getContentSize()}, toWorld);
    drawWithChildren(renderer, toWorld);
    if (_clipping) renderer.popScissor();
}

}  // namespace engine::ui
