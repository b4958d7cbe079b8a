#pragma once

#include "engine/render/Scale9Sprite.h"

namespace orrin {

/// A nine-slice background that wraps its first child. It follows its own setters at once, and a change in the
/// child's size by the next frame.
class Padding : public engine::Scale9Sprite {
public:
    using Scale9Sprite::init;

    void setBackground(const std::string& name, const engine::Rect& capInsets);
    /// The four numbers are the left, bottom, right and top insets.
    void setPadding(const engine::Rect& padding);
    /// A smaller child is centred. The minimum wins over the maximum; 0 is no limit on that axis.
    void setMinSize(engine::Size size);
    /// A larger child is scaled down.
    void setMaxSize(engine::Size size);

    void requestLayout();
    bool isLayoutDirty() const { return _dirty || getChildContentSize() != _lastChildSize; }
    /// Does nothing unless the layout is dirty.
    void doLayout();
    engine::Size getChildContentSize() const;

    using Scale9Sprite::addChild;
    void addChild(engine::Node* child, int z) override;
    void onEnter() override;
    void update(float seconds) override;
    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

private:
    void placeChild(engine::Node* child, const engine::Rect& room);

    engine::Rect _padding;
    engine::Size _minSize;
    engine::Size _maxSize;
    engine::Size _lastChildSize;
    bool _dirty = false;
    bool _shrankChild = false;
};

}  // namespace orrin
