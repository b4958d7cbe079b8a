#pragma once

#include "Velko/Classes/widgets/GoodPageView.h"

/// The shop's page view. Its pages keep their own size and stand side by side like the items of a list.
class ThemePage : public orrin::GoodPageView {
public:
    bool init() {
        if (!GoodPageView::init()) return false;
        setItemsMargin(0);
        setAnchorPoint(engine::kAnchorMiddle);
        return true;
    }

protected:
    void doLayout() override { ListView::doLayout(); }  // NOLINT(bugprone-parent-virtual-call)
};
