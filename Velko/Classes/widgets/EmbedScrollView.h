#pragma once

#include "engine/io/JsonFwd.h"
#include "engine/ui/ScrollView.h"

namespace orrin {

/// The scroll view of layouts: it bounces and has no scroll bar. It may lie inside another. Both then follow a touch
/// until the finger has clearly moved along the direction of one, which keeps the rest of the gesture to itself.
class EmbedScrollView : public engine::ui::ScrollView {
public:
    /// Reads "size", "innerSize", "innerPosition" and "dir".
    virtual bool init(const engine::Json& element);

    /// The nearest ancestor of this class, or null.
    EmbedScrollView* findParentScrollView() const;
    /// Hands a touch to that view, for a child that follows touches by itself. A widget's touches get there anyway.
    void propagateTouchEvent(engine::TouchPhase phase, Widget* sender, const engine::Touch& touch);
};

/// The attribute "dir": "horizontal", "vertical" or "both".
engine::ui::ScrollView::Direction getScrollDirection(const engine::Json& element,
                                                     engine::ui::ScrollView::Direction fallback);

}  // namespace orrin
