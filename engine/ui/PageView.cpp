/*
 * Turns a list into pages that fill the view and picks the page to rest on when a finger lets go.
 * Moves of the container keep _currentPage at the page nearest to the middle, while _pageAtPress
 * holds what it was when the finger came down. settle() compares the two to tell a short flick
 * from a drag that has already reached another page.
 */
#include "engine/ui/PageView.h"

namespace engine::ui {
namespace {

constexpr float kTurnSeconds = 0.35f;
/// A flick this fast (pixels a second) turns the page, however short it is.
constexpr float kTurningSpeed = 400;

}  // namespace

PageView* PageView::create() {
    return engine::create<PageView>();
}

PageView::PageView() {
    ListView::setDirection(Direction::kHorizontal);
    setScrollBarEnabled(false);
}

int PageView::getCurrentPageIndex() const {
    return _currentPage;
}

void PageView::setCurrentPageIndex(int index) {
    const bool onItsWay = index == _currentPage && (isDragging() || isAutoScrolling());
    if (!getItem(index) || onItsWay) return;
    _currentPage = index;
    jumpToItem(index);
}

void PageView::scrollToPage(int index) {
    scrollToItem(index, kTurnSeconds);
}

void PageView::doLayout() {
    for (Widget* page : getItems()) {
        if (page->getContentSize() != getContentSize()) page->setContentSize(getContentSize());
    }
    ListView::doLayout();
}

void PageView::onLaidOut() {
    jumpToItem(_currentPage);
}

void PageView::onItemListChanged() {
    ListView::onItemListChanged();
    // The first page turns -1 into 0, and removing the last one gives min(0, -1) = -1 again.
    _currentPage = std::min(std::max(_currentPage, 0), getItemCount() - 1);
}

void PageView::moveInnerContainer(Vec2 delta, bool canBounceBack) {
    ListView::moveInnerContainer(delta, canBounceBack);
    // While a layout is due the pages' positions are out of date, so the index is kept for
    // onLaidOut() to jump to.
    if (!isLayoutDue() && delta != Vec2()) _currentPage = findItemNearest(kAnchorMiddle);
}

void PageView::handlePressLogic(const Touch& touch) {
    ListView::handlePressLogic(touch);
    _pageAtPress = _currentPage;
}

void PageView::settle(Vec2 velocity) {
    // The next page comes in when the content moves left, or up in a vertical view.
    const float forwardSpeed = scrollsHorizontally() ? -velocity.x : velocity.y;
    int page = _currentPage;
    // Pressed on page 2 and flicked forward at 500, the view goes to 3; if the drag has already
    // made 3 current, it stays at 3.
    if (page == _pageAtPress && std::abs(forwardSpeed) >= kTurningSpeed) page += forwardSpeed > 0 ? 1 : -1;
    if (!getItem(page)) page = _currentPage;
    if (getItem(page) && getPositionShowing(*getItem(page)) != getInnerContainerPosition()) scrollToPage(page);
}

}  // namespace engine::ui
