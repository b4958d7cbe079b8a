/*
 * Turns the touches that a listener delivers into press looks, clicks and reports to the widgets
 * above. A touch that is accepted stores its finger in _touchId, and moves and ends do nothing
 * while that is empty. Between them, _highlighted says whether letting go would be a click, and
 * _surrendered keeps a touch that was given up from lighting the widget again. The look shown is
 * worked out from _bright and _highlighted in one place, refreshLook().
 */
#include "engine/ui/Widget.h"

#include "engine/input/EventDispatcher.h"

namespace engine::ui {

Widget* Widget::create() {
    return engine::create<Widget>();
}

Widget::Widget() {
    Node::setAnchorPoint(kAnchorMiddle);
}

void Widget::setTouchEnabled(bool enabled) {
    _touchEnabled = enabled;
    if (!enabled) return surrenderTouch();
    // The listener is made once and outlives a later setTouchEnabled(false); its onBegan checks
    // _touchEnabled, so switching touches back on only needs the flag.
    if (_listener) return;
    _listener = listen<TouchListener>(this);
    _listener->swallowsTouches = _swallowTouches;
    _listener->onBegan = [this](const Touch& touch) { return _touchEnabled && onTouchBegan(touch); };
    _listener->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    _listener->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    _listener->onCancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
}

void Widget::setSwallowTouches(bool swallow) {
    _swallowTouches = swallow;
    if (_listener) _listener->swallowsTouches = swallow;
}

void Widget::setEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) surrenderTouch();
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    _bright = bright;
    refreshLook();
}

void Widget::setHighlighted(bool highlighted) {
    _highlighted = highlighted;
    refreshLook();
}

void Widget::surrenderTouch() {
    // _touchId is left alone, so the widgets above still hear the rest of this touch. The flag
    // holds until onTouchBegan() accepts another one.
    _surrendered = true;
    setHighlighted(false);
    onTouchSurrendered();
}

void Widget::refreshLook() {
    const Look look = !_bright ? Look::kDisabled : _highlighted ? Look::kPressed : Look::kNormal;
    // The hooks run only when the look changes. Highlighting a widget that is not bright, for
    // example, leaves it at kDisabled and calls nothing.
    if (std::exchange(_look, look) == look) return;
    switch (look) {
        case Look::kNormal: return onPressStateChangedToNormal();
        case Look::kPressed: return onPressStateChangedToPressed();
        case Look::kDisabled: return onPressStateChangedToDisabled();
    }
}

bool Widget::hitTest(Vec2 worldPoint) const {
    const Rect area({}, getContentSize());
    return !area.isEmpty() && area.contains(convertToNodeSpace(worldPoint));
}

bool Widget::isReachableAt(Vec2 worldPoint) const {
    if (!_enabled || !isVisibleInTree() || !hitTest(worldPoint)) return false;
    for (const Widget* above = getWidgetParent(); above; above = above->getWidgetParent()) {
        if (!above->_enabled || !above->showsChildrenAt(worldPoint)) return false;
    }
    return true;
}

Widget* Widget::getWidgetParent() const {
    for (Node* above = getParent(); above; above = above->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(above)) return widget;
    }
    return nullptr;
}

bool Widget::onTouchBegan(const Touch& touch) {
    // A second finger is refused while the first is down, but a new start of the same id is let
    // through.
    const bool heldByAnotherFinger = _touchId && *_touchId != touch.id;
    if (heldByAnotherFinger || !isReachableAt(touch.location)) return false;
    _touchId = touch.id;
    _surrendered = false;
    setHighlighted(true);
    reportUpwards(TouchPhase::kBegan, this, touch);
    notify(TouchPhase::kBegan);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    if (!_touchId) return;
    // The widgets above hear of the move first, so if one takes the touch by surrenderTouch(), the
    // next line already leaves the highlight off.
    reportUpwards(TouchPhase::kMoved, this, touch);
    if (!_surrendered) setHighlighted(hitTest(touch.location));
    notify(TouchPhase::kMoved);
}

void Widget::onTouchEnded(const Touch& touch) {
    endTouch(TouchPhase::kEnded, touch);
}

void Widget::onTouchCancelled(const Touch& touch) {
    endTouch(TouchPhase::kCancelled, touch);
}

void Widget::endTouch(TouchPhase phase, const Touch& touch) {
    // Emptying _touchId first makes a repeated end, or one that comes after onExit(), do nothing.
    if (!std::exchange(_touchId, std::nullopt)) return;
    reportUpwards(phase, this, touch);
    // Read after the report, so a widget above that takes the touch at its very end still prevents
    // the click.
    const bool clicked = phase == TouchPhase::kEnded && _highlighted;
    setHighlighted(false);
    if (!clicked) return notify(TouchPhase::kCancelled);

    onClicked();
    notify(TouchPhase::kEnded);
    // The call goes through a copy, because the callback may set another one, which would destroy
    // the function while it runs.
    if (const ClickCallback callback = _onClick) callback();
}

void Widget::interceptTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch) {
    // The sender stays the widget that was touched, however many levels the report climbs; it
    // stops at the first widget with propagation off.
    reportUpwards(phase, sender, touch);
}

void Widget::reportUpwards(TouchPhase phase, Widget* sender, const Touch& touch) {
    if (!_propagateTouchEvents) return;
    if (Widget* above = getWidgetParent()) above->interceptTouchEvent(phase, sender, touch);
}

void Widget::notify(TouchPhase phase) {
    if (const TouchCallback callback = _onTouch) callback(phase);
}

void Widget::onExit() {
    // Outside the scene, the end of the touch would never arrive.
    _touchId.reset();
    setHighlighted(false);
    Node::onExit();
}

}  // namespace engine::ui
