#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

/// Base of the listeners below. Make one with `listen<T>` (EventDispatcher.h) and set the handlers that you need.
class EventListener : public Ref {
public:
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }

    /// Unregisters for good. Safe inside a handler, and when repeated.
    void remove();

private:
    friend class EventDispatcher;
    friend class Node;

    bool isListening() const;

    Node* _node = nullptr;
    int _priority = 0;  ///< Not zero while registered with a fixed priority.
    bool _enabled = true;
};

/// Follows single touches. Only a touch that `onBegan` claims, by answering true, reaches the other handlers.
class TouchListener : public EventListener {
public:
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved, onEnded, onCancelled;
    /// Keeps claimed touches from every listener behind this one.
    bool swallowsTouches = false;
};

/// Gets all the touches that no `TouchListener` swallowed, those that changed together in one call.
class MultiTouchListener : public EventListener {
public:
    std::function<void(const Touches&)> onBegan, onMoved, onEnded, onCancelled;
};

class BackKeyListener : public EventListener {
public:
    /// True keeps the key from the listeners behind.
    std::function<bool()> onBack;
};

class WheelListener : public EventListener {
public:
    /// `notches` is positive away from the user. True keeps the turn from the listeners behind.
    std::function<bool(Vec2 location, float notches)> onWheel;
};

/// In g, along the device's axes.
struct Acceleration {
    float x = 0, y = 0, z = 0;
};

class AccelerationListener : public EventListener {
public:
    std::function<void(const Acceleration&)> onAcceleration;
};

class CustomEventListener : public EventListener {
public:
    std::string eventName;
    std::function<void(const std::any& payload)> onEvent;
};

}  // namespace engine
