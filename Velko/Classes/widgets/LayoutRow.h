#pragma once

#include "engine/scene/Node.h"

namespace orrin {

/// A node that can mirror the places of its children in right-to-left languages. It does so once for each batch of
/// added children, by the next frame, and each time it mirrors all of them.
class LayoutRow : public engine::Node {
public:
    bool init(bool mirror = false);

    void requestLayout();
    bool isLayoutDirty() const;
    /// Does nothing unless the layout is dirty.
    void doLayout();

    using Node::addChild;
    void addChild(engine::Node* child, int z) override;
    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

private:
    bool _dirty = false;
    bool _mirror = false;
};

}  // namespace orrin
