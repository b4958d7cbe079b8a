/*
 * Every page is a light PageWrapper, and the real content moves between the wrappers and the
 * _recycled pool. After a move or a reload, _ensureVisiblePages first takes content from pages far
 * from the current one, then asks the data source to fill the near ones. The source can call
 * dequeueContent inside pageAtIndex to reuse what was just freed.
 */
#include "Velko/Classes/widgets/RecyclePageView.h"

#include "engine/core/Log.h"

using namespace engine;

namespace orrin {

bool PageWrapper::init(Size size) {
    setContentSize(size);
    return true;
}

void PageWrapper::setContent(ui::Widget* content) {
    removeChild(std::exchange(_content, content));
    addChild(content);
}

ui::Widget* PageWrapper::recycle() {
    removeChild(_content, false);
    return std::exchange(_content, nullptr);
}

bool RecyclePageView::init(Size size) {
    setContentSize(size);
    setBounceEnabled(true);
    return true;
}

void RecyclePageView::setDataSource(PageViewDataSource* source) {
    _dataSource = source;
    reloadData();
}

void RecyclePageView::reloadData() {
    // The index is read before the pages are removed, since the removal would lose it.
    const int current = getCurrentPageIndex();
    // Content goes to the pool before its wrapper is removed, so the new pages can use it again.
    for (int index = 0; index < getItemCount(); ++index) _recyclePageAt(index);
    removeAllPages();

    const int count = _dataSource ? _dataSource->numOfPages() : 0;
    for (int index = 0; index < count; ++index) addPage(engine::create<PageWrapper>(getContentSize()));
    // If page 5 was current and only 3 pages remain, page 2 becomes current.
    setCurrentPageIndex(std::min(current, count - 1));
    _ensureVisiblePages();
}

ui::Widget* RecyclePageView::dequeueContent() {
    if (_recycled.empty()) return nullptr;
    // The pool's own reference ends with pop_back, so autorelease keeps the content alive until
    // the caller has added it to a page.
    ui::Widget* content = autorelease(_recycled.back());
    _recycled.pop_back();
    return content;
}

void RecyclePageView::moveInnerContainer(Vec2 delta, bool canBounceBack) {
    PageView::moveInnerContainer(delta, canBounceBack);
    _ensureVisiblePages();
}

void RecyclePageView::_recyclePage(PageWrapper* page) {
    if (!page || !page->getContent()) return;
    log::debug("recycle");
    // The pool takes its own reference here, before the end of the frame could free the content.
    _recycled.emplace_back(page->recycle());
}

void RecyclePageView::_recyclePageAt(int index) {
    _recyclePage(dynamic_cast<PageWrapper*>(getItem(index)));
}

void RecyclePageView::_ensurePageAt(int index) {
    auto* page = dynamic_cast<PageWrapper*>(getItem(index));
    // Filled pages are skipped, so the many moves of one scroll do not ask the source again.
    if (_dataSource && page && !page->getContent()) page->setContent(_dataSource->pageAtIndex(index));
}

void RecyclePageView::_ensureVisiblePages() {
    const int current = getCurrentPageIndex();
    // All the others, not just those two away: a jump passes over pages.
    for (int index = 0; index < getItemCount(); ++index) {
        if (std::abs(index - current) > 1) _recyclePageAt(index);
    }
    // Filling comes after recycling so that freed content is there to reuse. After a jump from
    // page 0 to page 4 of 5, pages 0 and 1 are emptied first and then 3 and 4 are filled.
    for (int index = current - 1; index <= current + 1; ++index) _ensurePageAt(index);
}

}  // namespace orrin
