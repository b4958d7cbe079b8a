#pragma once

#include "engine/ui/PageView.h"

namespace orrin {

class PageViewListener {
public:
    virtual ~PageViewListener() = default;
    virtual void onPageChanged() = 0;
};

/// Mixed into a page that puts off building its content until it is first seen.
class GoodPageItem {
public:
    virtual ~GoodPageItem() = default;
    virtual void initPageContent() = 0;

    void onPageVisible();
    bool isPageInitialized() const { return _initialized; }

private:
    bool _initialized = false;
};

/// A horizontal page view, as large as the screen unless resized, that hides the pages which are off screen.
class GoodPageView : public engine::ui::PageView {
public:
    bool init();

    /// Not owned. Hears once of each change of the current page.
    void setPageViewListener(PageViewListener* listener) { _pageListener = listener; }

    virtual void ensureVisiblePage();

protected:
    void moveInnerContainer(engine::Vec2 delta, bool canBounceBack) override;

private:
    int _lastPageIndex = 0;
    PageViewListener* _pageListener = nullptr;
};

}  // namespace orrin
