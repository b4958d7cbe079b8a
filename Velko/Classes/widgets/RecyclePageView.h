#pragma once

#include <vector>

#include "engine/ui/PageView.h"

namespace orrin {

class PageViewDataSource {
public:
    virtual ~PageViewDataSource() = default;
    virtual int numOfPages() = 0;
    /// Asked each time the page comes within one of the current page.
    virtual engine::ui::Widget* pageAtIndex(int index) = 0;
};

/// One page of a RecyclePageView, which holds the page's content while that is needed.
class PageWrapper : public engine::ui::Widget {
public:
    bool init(engine::Size size);

    /// Removes the earlier content.
    void setContent(engine::ui::Widget* content);
    engine::ui::Widget* getContent() const { return _content; }
    /// Takes the content out with its actions and timers intact. It is valid until the end of the frame; null if the
    /// page was empty.
    engine::ui::Widget* recycle();

private:
    engine::ui::Widget* _content = nullptr;
};

/// A horizontal page view that has content in the current page and its two neighbours only.
class RecyclePageView : public engine::ui::PageView {
public:
    bool init(engine::Size size);

    /// Not owned: the source must outlive the view. Reloads.
    void setDataSource(PageViewDataSource* source);
    /// Stays on the current page.
    void reloadData();

    /// The content that last left a page, for the data source to use again; null when there is none.
    engine::ui::Widget* dequeueContent();

protected:
    void moveInnerContainer(engine::Vec2 delta, bool canBounceBack) override;

private:
    void _recyclePage(PageWrapper* page);
    void _recyclePageAt(int index);
    void _ensurePageAt(int index);
    void _ensureVisiblePages();

    PageViewDataSource* _dataSource = nullptr;
    std::vector<engine::RefPtr<engine::ui::Widget>> _recycled;
};

}  // namespace orrin
