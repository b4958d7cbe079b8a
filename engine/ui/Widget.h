#pragma once

#include <functional>
#include <optional>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {
class TouchListener;
}

namespace engine::ui {

/// Space around something, in design pixels.
struct Margin {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A node that can be pressed and clicked. It is anchored at its middle, has the size that it is given and takes no
/// touches until setTouchEnabled(true). It follows one finger at a time, and reports that finger to the widgets
/// above it, which is how a scroll view can be dragged by its buttons.
class Widget : public Node {
public:
    using ClickCallback = std::function<void()>;
    using TouchCallback = std::function<void(TouchPhase)>;

    static Widget* create();

    Widget();

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    /// Whether a touch that this widget takes is hidden from what lies under it. On by default.
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return _swallowTouches; }
    /// Whether the widgets above hear of this widget's touches. On by default.
    void setPropagateTouchEvents(bool propagate) { _propagateTouchEvents = propagate; }
    bool isPropagateTouchEvents() const { return _propagateTouchEvents; }

    /// A disabled widget shows its disabled look, and neither it nor the widgets in it take touches.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    /// Switches between the usual looks and the disabled look, without changing what touches do.
    void setBright(bool bright);
    bool isBright() const { return _bright; }
    /// Highlighted means held down. A touch that ends while the widget is not highlighted is no click.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return _highlighted; }
    /// Gives the present touch up to a widget above: no highlight, and so no click, until the next touch.
    void surrenderTouch();

    /// There is one callback of each kind; a new one replaces the old. Either may remove the widget.
    void setClickCallback(ClickCallback callback) { _onClick = std::move(callback); }
    void setTouchCallback(TouchCallback callback) { _onTouch = std::move(callback); }

    /// Whether a point in world space lies on the widget.
    virtual bool hitTest(Vec2 worldPoint) const;

    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    /// Hears the touches of the widgets inside this one. By default it passes them further up.
    virtual void interceptTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch);

    /// The nearest ancestor that is a widget, or null.
    Widget* getWidgetParent() const;

    void onExit() override;

protected:
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    /// Runs on a click, before the callbacks.
    virtual void onClicked() {}
    /// False for a point that this widget cuts off from the widgets inside it.
    virtual bool showsChildrenAt(Vec2 /*worldPoint*/) const { return true; }

    /// Whether the point is on the widget, and nothing above it hides, disables or cuts it off.
    bool isReachableAt(Vec2 worldPoint) const;
    /// Tells the widgets above of a touch that began on `sender`.
    void reportUpwards(TouchPhase phase, Widget* sender, const Touch& touch);
    virtual void onTouchSurrendered() {}

private:
    enum class Look { kNormal, kPressed, kDisabled };

    void refreshLook();
    void endTouch(TouchPhase phase, const Touch& touch);
    void notify(TouchPhase phase);

    RefPtr<TouchListener> _listener;
    ClickCallback _onClick;
    TouchCallback _onTouch;
    std::optional<int> _touchId;
    Look _look = Look::kNormal;
    bool _touchEnabled = false;
    bool _enabled = true;
    bool _bright = true;
    bool _highlighted = false;
    bool _surrendered = false;
    bool _swallowTouches = true;
    bool _propagateTouchEvents = true;
};

}  // namespace engine::ui
