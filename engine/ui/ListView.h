#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine::ui {

/// A scroll view that lines up its items: downwards along its left edge, or rightwards along its top edge when it is
/// horizontal. A widget added as a child becomes the last item; other nodes scroll along where they are put.
class ListView : public ScrollView {
public:
    static ListView* create();

    void pushBackItem(Widget* item);
    /// An index past the end appends.
    void insertItem(Widget* item, int index);
    void removeItem(int index);
    void removeAllItems();

    const std::vector<Widget*>& getItems() const { return _items; }
    int getItemCount() const { return static_cast<int>(_items.size()); }
    /// Null for an index out of range.
    Widget* getItem(int index) const;
    /// -1 for a node that is not an item.
    int getIndex(const Node* item) const;

    /// The gap between neighbours.
    void setItemsMargin(float margin);
    float getItemsMargin() const { return _itemsMargin; }

    /// The items nearest to the middle of the view and to the middles of its side edges; null without items.
    Widget* getCenterItemInCurrentView();
    Widget* getLeftmostItemInCurrentView();
    Widget* getRightmostItemInCurrentView();

    /// Bring an item as near to the middle of the view as the content allows.
    void jumpToItem(int index);
    void scrollToItem(int index, float seconds);

    void setDirection(Direction direction) override;
    using ScrollView::addChild;
    void addChild(Node* child, int z) override;

protected:
    /// Runs after an item has been added or removed.
    virtual void onItemListChanged() { requestLayout(); }

    void doLayout() override;
    void onContentRemoved(Node* child) override;

    /// The container position that shows the item in the middle of the view.
    Vec2 getPositionShowing(const Widget& item) const;
    /// The index of the item nearest to a point given as fractions of the view's size; -1 without items.
    int findItemNearest(Vec2 viewFraction) const;

private:
    std::vector<Widget*> _items;  ///< Owned by the inner container.
    float _itemsMargin = 0;
};

}  // namespace engine::ui
