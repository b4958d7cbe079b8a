/*
 * Passes events to registered listeners from front to back and follows each finger from its first
 * touch to its last. A dispatch takes a snapshot of the listeners from `inOrder`; `offer` picks
 * those of one type and `deliver` calls them, so handlers may add and remove listeners meanwhile.
 * Later phases of a touch go straight to the listeners that claimed it, which `_fingers`
 * remembers. Touches that no single-touch listener swallowed are then offered together to the
 * multi-touch listeners.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionScene.h"

namespace engine {
namespace {

/// The handler for a touch that has already begun.
template <class Listener>
auto laterHandler(const Listener& listener, TouchPhase phase) {
    // The plain `auto` return type makes this a copy, so a handler that reassigns its own member
    // does not destroy the function that is running.
    if (phase == TouchPhase::kMoved) return listener.onMoved;
    return phase == TouchPhase::kEnded ? listener.onEnded : listener.onCancelled;
}

}  // namespace

void EventListener::remove() {
    EventDispatcher::get().remove(this);
}

// No node and priority 0 together mean "not registered". That is why a fixed priority must not be
// zero, and why `remove` clears both fields.
bool EventListener::isListening() const {
    return _enabled && (_node ? !_node->isPaused() : _priority != 0);
}

EventDispatcher& EventDispatcher::get() {
    static Immortal<EventDispatcher> instance;
    return *instance;
}

void EventDispatcher::add(EventListener* listener, Node* node) {
    listener->_node = node;
    node->_listeners.emplace_back(listener);
}

void EventDispatcher::add(EventListener* listener, int priority) {
    listener->_priority = priority;
    // Inserts before the first greater priority, so equal ones keep the order of registration: a
    // new 1 among -1, 1, 2 goes right before the 2.
    const auto later = std::ranges::find_if(_fixed, [&](EventListener* other) { return other->_priority > priority; });
    _fixed.emplace(later, listener);
}

void EventDispatcher::remove(EventListener* listener) {
    if (!listener) return;
    // Has to come first: the erase may drop the list's reference, while the lines after it still
    // write to the listener and one of its handlers may be running.
    keepForFrame(listener);
    // For a listener that is no longer registered this searches `_fixed` and finds nothing, so a
    // repeated removal changes nothing.
    std::erase(listener->_node ? listener->_node->_listeners : _fixed, listener);
    listener->_node = nullptr;
    listener->_priority = 0;
}

// Each `remove` shrinks the list by way of the listener's `_node`, so the loop ends only because
// that field points to this node.
void EventDispatcher::removeAllOf(Node* node) {
    while (!node->_listeners.empty()) remove(node->_listeners.back());
}

// The returned list holds references, so it outlasts changes to the lists it was built from. As
// `_fixed` is sorted, one position splits it: priorities -2, -1 and 3 give -2 and -1, then the
// nodes' listeners, then 3.
EventDispatcher::Listeners EventDispatcher::inOrder(Audience audience) const {
    const auto firstLate = std::ranges::find_if(_fixed, [](EventListener* fixed) { return fixed->_priority > 0; });
    Listeners listeners(_fixed.begin(), firstLate);

    const Director& director = Director::get();
    collect(director.getOverlay(), listeners);
    if (const Scene* scene = director.getRunningScene()) collect(*scene, listeners);
    // The two scenes of a transition are added only for `kEveryone`, which lets custom events and
    // the later phases of multi-touch reach them but no new input.
    if (const TransitionScene* transition = director.getTransition(); transition && audience == Audience::kEveryone) {
        collect(*transition->getInScene(), listeners);
        collect(*transition->getOutScene(), listeners);
    }

    listeners.insert(listeners.end(), firstLate, _fixed.end());
    return listeners;
}

// Walks the children from last to first, with the node's own listeners between those of z 0 and
// above and those below. Children with z -1, 0 and 2 give 2, 0, the node, -1. It relies on the
// children being sorted by z, as the first loop stops at the first negative one.
void EventDispatcher::collect(const Node& node, Listeners& listeners) {
    const Node::Children& children = node.getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getLocalZOrder() >= 0; ++child) collect(**child, listeners);
    listeners.insert(listeners.end(), node._listeners.begin(), node._listeners.end());
    for (; child != children.rend(); ++child) collect(**child, listeners);
}

template <class Listener, class Handler>
bool EventDispatcher::deliver(Listener& listener, Handler handle) {
    // Asked at the moment of delivery and not when the snapshot was made, so a listener that an
    // earlier handler removed, disabled or paused is passed over.
    if (!listener.isListening()) return false;
    // The handler may remove the listener or its node, so both are held until it is done.
    const RefPtr<Listener> heldListener = &listener;
    const RefPtr<Node> heldNode = listener._node;
    // Stays false if the handler does not return normally, so the event then goes on to the next
    // listener.
    bool taken = false;
    log::containing("event handler", [&] { taken = handle(listener); });
    return taken;
}

template <class Listener, class Handler>
bool EventDispatcher::offer(Audience audience, Handler handle) {
    return std::ranges::any_of(inOrder(audience), [&](EventListener* candidate) {
        auto* listener = dynamic_cast<Listener*>(candidate);
        return listener && deliver(*listener, handle);
    });
}

EventDispatcher::Finger EventDispatcher::beginTouch(const Touch& touch) {
    Finger finger{{touch.id, touch.location, touch.location, touch.location}};
    // A claim alone does not stop the round, so a finger can have several claimants; the first one
    // that also swallows ends it.
    finger.swallowed = offer<TouchListener>(Audience::kInput, [&](TouchListener& listener) {
        if (!listener.onBegan || !listener.onBegan(finger.touch)) return false;
        finger.claimants.emplace_back(&listener);
        return listener.swallowsTouches;
    });
    return finger;
}

void EventDispatcher::continueTouch(TouchPhase phase, const Finger& finger) {
    for (TouchListener* claimant : finger.claimants) {
        // Claims are weak pointers, and a claimant may have been destroyed since the touch began.
        if (!claimant) continue;
        deliver(*claimant, [&](TouchListener& listener) {
            if (const auto handler = laterHandler(listener, phase)) handler(finger.touch);
            return true;
        });
    }
}

void EventDispatcher::dispatchTouches(TouchPhase phase, const Touches& touches) {
    Touches unswallowed, interrupted;
    for (const Touch& touch : touches) {
        // Handlers work on a copy of the finger, as they may cancel every touch.
        Finger finger;
        if (phase == TouchPhase::kBegan) {
            finger = beginTouch(touch);
            _fingers[touch.id] = finger;
        } else {
            const auto known = _fingers.find(touch.id);
            // A finger that has ended or been cancelled is no longer listed, so what still arrives
            // for it is dropped.
            if (known == _fingers.end()) continue;
            // A move or lift of an interrupted finger is set aside and sent again below as a
            // cancellation. Cancellations themselves pass this test, so the recursion goes one
            // level deep.
            if (known->second.interrupted && phase != TouchPhase::kCancelled) {
                interrupted.push_back(touch);
                continue;
            }
            Touch& tracked = known->second.touch;
            tracked.previousLocation = std::exchange(tracked.location, touch.location);
            finger = known->second;
            // Erased before the handlers run, so that one calling `cancelAllTouches` does not
            // reach this finger again. For the same reason `known` is not used after
            // `continueTouch`.
            if (phase != TouchPhase::kMoved) _fingers.erase(known);
            continueTouch(phase, finger);
        }
        // Decided when the touch began, so a swallowed finger stays hidden from multi-touch
        // listeners until it lifts.
        if (!finger.swallowed) unswallowed.push_back(finger.touch);
    }
    if (!interrupted.empty()) dispatchTouches(TouchPhase::kCancelled, interrupted);
    if (unswallowed.empty()) return;

    const bool began = phase == TouchPhase::kBegan;
    // The answer is false throughout, so each multi-touch listener gets the touches. Only a
    // beginning is limited to `kInput`; later phases still reach scenes in transition, which may
    // have seen the touch begin.
    offer<MultiTouchListener>(began ? Audience::kInput : Audience::kEveryone, [&](MultiTouchListener& listener) {
        if (const auto handler = began ? listener.onBegan : laterHandler(listener, phase)) handler(unswallowed);
        return false;
    });
}

void EventDispatcher::cancelAllTouches() {
    Touches down;
    // Copied first, because the dispatch erases entries from `_fingers`.
    for (const auto& [id, finger] : _fingers) down.push_back(finger.touch);
    dispatchTouches(TouchPhase::kCancelled, down);
}

void EventDispatcher::interruptTouches() {
    for (auto& [id, finger] : _fingers) finger.interrupted = true;
}

bool EventDispatcher::dispatchBackKey() {
    // A listener without a handler counts as not having taken the key, and the next one is asked.
    return offer<BackKeyListener>(Audience::kInput,
                                  [](BackKeyListener& listener) { return listener.onBack && listener.onBack(); });
}

bool EventDispatcher::dispatchWheel(Vec2 location, float notches) {
    return offer<WheelListener>(Audience::kInput, [&](WheelListener& listener) {
        return listener.onWheel && listener.onWheel(location, notches);
    });
}

void EventDispatcher::dispatchAcceleration(const Acceleration& acceleration) {
    offer<AccelerationListener>(Audience::kInput, [&](AccelerationListener& listener) {
        if (listener.onAcceleration) listener.onAcceleration(acceleration);
        return false;
    });
}

void EventDispatcher::dispatchCustomEvent(const std::string& name, const std::any& payload) {
    // Filters by name here, as `offer` knows only the type, and answers false so that each
    // listener of that name is called.
    offer<CustomEventListener>(Audience::kEveryone, [&](CustomEventListener& listener) {
        if (listener.eventName == name && listener.onEvent) listener.onEvent(payload);
        return false;
    });
}

}  // namespace engine
