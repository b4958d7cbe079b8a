#pragma once

#include "engine/ui/ListView.h"

namespace engine::ui {

/// A list whose items are pages, and which always comes to rest on one. It is horizontal and has no scroll bar.
/// Every layout ends with a jump to the current page, so moveInnerContainer() also hears of the first page at rest.
class PageView : public ListView {
public:
    static PageView* create();

    PageView();

    void addPage(Widget* page) { pushBackItem(page); }
    void removeAllPages() { removeAllItems(); }

    /// The page nearest to the middle of the view; -1 without pages.
    int getCurrentPageIndex() const;
    /// Jumps to the page. An index out of range is ignored, and so is the current page while a drag or a scroll is
    /// still bringing it in.
    void setCurrentPageIndex(int index);
    void scrollToPage(int index);

protected:
    /// Gives every page the size of the view. Override it with ListView::doLayout() to keep the pages' own sizes.
    void doLayout() override;
    void onLaidOut() override;
    void onItemListChanged() override;
    void moveInnerContainer(Vec2 delta, bool canBounceBack) override;
    void handlePressLogic(const Touch& touch) override;
    void settle(Vec2 velocity) override;

private:
    int _currentPage = -1;
    int _pageAtPress = -1;
};

}  // namespace engine::ui
