/*
 * Keeps an ordered list of widgets beside the container's children and places them one after
 * another along the scroll direction. Adding and removing go through the container first, then
 * change the list and call onItemListChanged(), which marks a layout as due. The lookups by place
 * in the view and the moves to an item run a due layout beforehand, since they read item
 * positions.
 */
#include "engine/ui/ListView.h"

namespace engine::ui {

ListView* ListView::create() {
    return engine::create<ListView>();
}

void ListView::addChild(Node* child, int z) {
    ScrollView::addChild(child, z);
    if (auto* item = dynamic_cast<Widget*>(child)) {
        _items.push_back(item);
        onItemListChanged();
    }
}

void ListView::pushBackItem(Widget* item) {
    addChild(item);
}

void ListView::insertItem(Widget* item, int index) {
    if (!item) return;
    // The base is called directly because this class's own addChild() would also append the item
    // to the list.
    ScrollView::addChild(item, item->getLocalZOrder());
    _items.insert(_items.begin() + std::clamp(index, 0, getItemCount()), item);
    onItemListChanged();
}

void ListView::removeItem(int index) {
    // An index out of range becomes a null child, which the inner container ignores.
    removeChild(getItem(index));
}

// The loop ends because each removal comes back through onContentRemoved() and shortens the list.
void ListView::removeAllItems() {
    while (!_items.empty()) removeChild(_items.back());
}

void ListView::onContentRemoved(Node* child) {
    if (std::erase(_items, child) > 0) onItemListChanged();
}

Widget* ListView::getItem(int index) const {
    return index >= 0 && index < getItemCount() ? _items[index] : nullptr;
}

int ListView::getIndex(const Node* item) const {
    const auto found = std::ranges::find(_items, item);
    return found == _items.end() ? -1 : static_cast<int>(found - _items.begin());
}

void ListView::setItemsMargin(float margin) {
    _itemsMargin = margin;
    requestLayout();
}

void ListView::setDirection(Direction direction) {
    ScrollView::setDirection(direction);
    requestLayout();
}

void ListView::doLayout() {
    const bool horizontal = getDirection() == Direction::kHorizontal;
    const auto lengthOf = [&](const Widget* item) {
        return horizontal ? getScaledSize(*item).width : getScaledSize(*item).height;
    };

    // Starting one margin below zero makes up for the margin after the last item: three items of
    // 50 with a margin of 10 give -10 + 3 * 60 = 170.
    float length = -_itemsMargin;
    for (const Widget* item : _items) length += lengthOf(item) + _itemsMargin;
    // The zero across the row is raised to the view's size. This has to precede the corner below,
    // which reads the new height.
    resizeContentInPlace(horizontal ? Size(length, 0) : Size(0, length));

    Vec2 corner(0, getInnerContainerSize().height);
    for (Widget* item : _items) {
        placeTopLeft(*item, corner);
        corner += (horizontal ? Vec2(1, 0) : Vec2(0, -1)) * (lengthOf(item) + _itemsMargin);
    }
}

int ListView::findItemNearest(Vec2 viewFraction) const {
    const Size view = getContentSize();
    // Subtracting the container's position turns a point of the view into one of the content,
    // where the items' boxes lie.
    const Vec2 point = Vec2(view.width * viewFraction.x, view.height * viewFraction.y) - getInnerContainerPosition();
    const auto distance = [&](const Widget* item) { return item->getBoundingBox().center().distance(point); };
    return _items.empty() ? -1 : getIndex(std::ranges::min(_items, {}, distance));
}

Widget* ListView::getCenterItemInCurrentView() {
    layoutIfNeeded();
    return getItem(findItemNearest(kAnchorMiddle));
}

Widget* ListView::getLeftmostItemInCurrentView() {
    layoutIfNeeded();
    return getItem(findItemNearest({0, 0.5f}));
}

Widget* ListView::getRightmostItemInCurrentView() {
    layoutIfNeeded();
    return getItem(findItemNearest({1, 0.5f}));
}

Vec2 ListView::getPositionShowing(const Widget& item) const {
    // In a view 300 wide, an item centred at 500 asks for 150 - 500 = -350; content 600 wide stops
    // that at -300.
    return clampToContent(getContentSize().center() - item.getBoundingBox().center());
}

void ListView::jumpToItem(int index) {
    layoutIfNeeded();
    if (const Widget* item = getItem(index)) jumpToPosition(getPositionShowing(*item));
}

void ListView::scrollToItem(int index, float seconds) {
    layoutIfNeeded();
    if (const Widget* item = getItem(index)) {
        startAutoScroll(getPositionShowing(*item) - getInnerContainerPosition(), seconds, true);
    }
}

}  // namespace engine::ui
