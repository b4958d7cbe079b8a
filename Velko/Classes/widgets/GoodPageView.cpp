/*
 * Moves of the inner container drive everything here. moveInnerContainer lets the base class
 * scroll, tells the listener if the current page index has changed, then has ensureVisiblePage
 * show or hide the pages. A page on screen that is also a GoodPageItem gets onPageVisible, which
 * builds its content the first time.
 */
#include "Velko/Classes/widgets/GoodPageView.h"

#include "Velko/Classes/util/Screen.h"

using namespace engine;

namespace orrin {
namespace {

/// Design pixels. A page that only rounding brings on screen stays hidden.
constexpr float kEdgeTolerance = 0.01f;

}  // namespace

void GoodPageItem::onPageVisible() {
    // The flag is set before the call, so a nested onPageVisible does not build the content twice.
    if (!std::exchange(_initialized, true)) initPageContent();
}

bool GoodPageView::init() {
    setContentSize(getVisibleSize());
    setBounceEnabled(true);
    return true;
}

void GoodPageView::moveInnerContainer(Vec2 delta, bool canBounceBack) {
    PageView::moveInnerContainer(delta, canBounceBack);
    const int page = getCurrentPageIndex();
    if (page < 0) return;
    // The index is stored even without a listener, so one set later hears only of later changes.
    if (std::exchange(_lastPageIndex, page) != page && _pageListener) _pageListener->onPageChanged();
    ensureVisiblePage();
}

void GoodPageView::ensureVisiblePage() {
    // The loop runs over a copy of the list, so initPageContent can add pages without invalidating
    // the iteration.
    for (ui::Widget* page : std::vector(getItems())) {
        const Rect box = page->getBoundingBox();
        const float shift = getInnerContainerPosition().x;
        const bool onScreen =
            box.maxX() + shift > kEdgeTolerance && box.minX() + shift < getVisibleSize().width - kEdgeTolerance;
        page->setVisible(onScreen);
        if (auto* item = dynamic_cast<GoodPageItem*>(page); item && onScreen) item->onPageVisible();
    }
}

}  // namespace orrin
