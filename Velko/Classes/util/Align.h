#pragma once

#include "engine/scene/Node.h"

namespace orrin {

/// Places one node in its parent: `Align(logo).centerX().centerY(84)`. The screen stands in for a parent that is
/// missing or has no size. With a null node, such as a sprite whose picture is missing, it does nothing.
class Align {
public:
    explicit Align(engine::Node* node) : _node(node) {}

    // These place the anchor point, on the parent's unscaled size.
    Align& centerX(float dx = 0);
    Align& centerY(float dy = 0);
    Align& center(engine::Vec2 offset = {}) { return centerX(offset.x).centerY(offset.y); }

    // These place the anchor point, on the parent's scaled size.
    Align& right(float margin);
    Align& rightBottom(float margin, float y);
    Align& leftTop(float x, float margin);

    // These leave a gap between the node and an edge. The last two are exact only for a centred anchor.
    Align& leftMargin(float margin);
    Align& bottomMargin(float margin);
    Align& rightMargin(float margin);
    Align& topMargin(float margin);

    // These put the node's top edge `gap` below a sibling. Scales are left out of account.
    Align& belowCenter(const engine::Node* other, float gap);
    Align& belowLeft(const engine::Node* other, float dx, float gap);

    /// The parent's scaled size, with the screen's for an axis that is zero.
    engine::Size getParentSize() const;

private:
    float yBelow(const engine::Node* other, float gap) const;

    engine::Node* _node;
};

}  // namespace orrin
