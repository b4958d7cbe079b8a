/*
 * Sets up a scroll view from its layout element and links nested ones. A touch given to
 * propagateTouchEvent goes to the nearest enclosing view of this class. That view is looked up on
 * each call, so nothing needs updating when the view moves to another parent.
 */
#include "Velko/Classes/widgets/EmbedScrollView.h"

#include "Velko/Classes/layout/Attributes.h"

using namespace engine;

namespace orrin {

bool EmbedScrollView::init(const Json& element) {
    setBounceEnabled(true);
    setScrollBarEnabled(false);
    setDirection(getScrollDirection(element, getDirection()));
    // An absent attribute leaves the present value alone, as the fallback does for the direction.
    if (hasAttribute(element, "size")) setContentSize(getNodeSize(element));
    if (hasAttribute(element, "innerSize")) setInnerContainerSize(getSize(element, "innerSize"));
    if (hasAttribute(element, "innerPosition")) setInnerContainerPosition(getVec2(element, "innerPosition"));
    return true;
}

EmbedScrollView* EmbedScrollView::findParentScrollView() const {
    for (Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (auto* view = dynamic_cast<EmbedScrollView*>(ancestor)) return view;
    }
    return nullptr;
}

void EmbedScrollView::propagateTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch) {
    // Outside a running scene no enclosing view is looked up, and the touch goes no further.
    EmbedScrollView* enclosing = isRunning() ? findParentScrollView() : nullptr;
    if (enclosing && isPropagateTouchEvents()) enclosing->interceptTouchEvent(phase, sender, touch);
}

ui::ScrollView::Direction getScrollDirection(const Json& element, ui::ScrollView::Direction fallback) {
    using Direction = ui::ScrollView::Direction;
    const std::string name = getString(element, "dir");
    if (name == "horizontal") return Direction::kHorizontal;
    if (name == "vertical") return Direction::kVertical;
    return name == "both" ? Direction::kBoth : fallback;
}

}  // namespace orrin
