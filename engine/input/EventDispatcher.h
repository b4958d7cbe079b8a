#pragma once

#include <map>

#include "engine/input/EventListener.h"

namespace engine {

/// Hands input and custom events to listeners, synchronously: negative fixed priorities first, then the listeners of
/// nodes from the front of the picture to the back, then positive fixed priorities.
///
/// A node's listener hears nothing while the node is paused or outside the running scene, but does while it is hidden.
/// During a transition the two scenes get no new touches, keys or wheel turns.
class EventDispatcher {
public:
    static EventDispatcher& get();

    /// The node owns the listener.
    void add(EventListener* listener, Node* node);
    /// Stays until removed. `priority` must not be zero.
    void add(EventListener* listener, int priority);
    void remove(EventListener* listener);
    void removeAllOf(Node* node);

    /// Only `id` and `location` of each touch need be set.
    void dispatchTouches(TouchPhase phase, const Touches& touches);
    /// For when the app loses the screen with fingers down.
    void cancelAllTouches();
    /// For when something modal appears: each finger that is down now is cancelled when it next moves or lifts, so
    /// that it cannot press what has been covered. Runs no handler.
    void interruptTouches();
    /// These two answer whether a listener took the event.
    bool dispatchBackKey();
    bool dispatchWheel(Vec2 location, float notches);
    void dispatchAcceleration(const Acceleration& acceleration);
    void dispatchCustomEvent(const std::string& name, const std::any& payload = {});

private:
    enum class Audience { kInput, kEveryone };

    struct Finger {
        Touch touch;
        std::vector<WeakPtr<TouchListener>> claimants;
        bool swallowed = false;
        bool interrupted = false;
    };

    using Listeners = std::vector<RefPtr<EventListener>>;
    Listeners inOrder(Audience audience) const;
    static void collect(const Node& node, Listeners& listeners);

    /// Offers an event to the listeners of one type until `handle` answers true.
    template <class Listener, class Handler>
    bool offer(Audience audience, Handler handle);
    template <class Listener, class Handler>
    static bool deliver(Listener& listener, Handler handle);

    Finger beginTouch(const Touch& touch);
    static void continueTouch(TouchPhase phase, const Finger& finger);

    Listeners _fixed;  ///< Sorted by priority.
    std::map<int, Finger> _fingers;
};

/// Makes and registers a listener; `place` is its node or its fixed priority.
///
///     listen<TouchListener>(this)->onBegan = [this](const Touch& touch) { return hits(touch.location); };
template <class Listener>
Listener* listen(auto place) {
    const RefPtr<Listener> listener = makeRef<Listener>();
    EventDispatcher::get().add(listener, place);
    return listener;
}

CustomEventListener* listenFor(std::string eventName, auto place, std::function<void(const std::any&)> onEvent) {
    auto* listener = listen<CustomEventListener>(place);
    listener->eventName = std::move(eventName);
    listener->onEvent = std::move(onEvent);
    return listener;
}

}  // namespace engine
