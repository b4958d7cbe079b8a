#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

/// A widget that can line up the widgets in it and cut them off at its edges.
class Layout : public Widget {
public:
    enum class Type {
        kAbsolute,    ///< Children stay where they are put.
        kVertical,    ///< Downwards from the top left corner.
        kHorizontal,  ///< Rightwards from the top left corner.
        kRelative,    ///< Each in the top left corner.
    };

    static Layout* create();

    /// A layout is anchored at its lower left corner.
    Layout();

    void setLayoutType(Type type);
    Type getLayoutType() const { return _type; }

    /// The cut is the upright screen rectangle around the layout, so it does not follow a rotation.
    void setClippingEnabled(bool enabled) { _clipping = enabled; }
    bool isClippingEnabled() const { return _clipping; }

    /// Asks for a layout before the next frame. Adding or removing a child and resizing do so by themselves.
    void requestLayout() { _layoutDue = true; }
    /// Lays out at once when a layout is due.
    void layoutIfNeeded();

    using Widget::addChild;
    void addChild(Node* child, int z) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void setContentSize(Size size) override;
    void onEnter() override;
    void update(float seconds) override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

protected:
    /// The room that a child takes in a row or a column.
    static Size getScaledSize(const Node& child);
    static void placeTopLeft(Node& child, Vec2 corner);

    virtual void doLayout();
    /// Runs after every layout.
    virtual void onLaidOut() {}
    bool isLayoutDue() const { return _layoutDue; }
    bool showsChildrenAt(Vec2 worldPoint) const override;

private:
    Type _type = Type::kAbsolute;
    bool _clipping = false;
    bool _layoutDue = true;
};

}  // namespace engine::ui
