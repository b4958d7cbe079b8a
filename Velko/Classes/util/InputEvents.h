#pragma once

#include "engine/input/EventDispatcher.h"

namespace orrin {

/// Sends touches to the node's `onTouchBegan` and to whichever of `onTouchMoved`, `onTouchEnded` and
/// `onTouchCancelled` it has in public. The node owns the listener; swallowing is left to the caller.
template <class T>
engine::TouchListener* registerTouchEvents(T* node) {
    using engine::Touch;
    auto* listener = engine::listen<engine::TouchListener>(node);
    listener->onBegan = [node](const Touch& touch) { return node->onTouchBegan(touch); };
    if constexpr (requires { node->onTouchMoved(Touch()); }) {
        listener->onMoved = [node](const Touch& touch) { node->onTouchMoved(touch); };
    }
    if constexpr (requires { node->onTouchEnded(Touch()); }) {
        listener->onEnded = [node](const Touch& touch) { node->onTouchEnded(touch); };
    }
    if constexpr (requires { node->onTouchCancelled(Touch()); }) {
        listener->onCancelled = [node](const Touch& touch) { node->onTouchCancelled(touch); };
    }
    return listener;
}

/// Sends the back key to the node's `onKeyReleased`, which answers whether it keeps the key from the nodes behind.
template <class T>
engine::BackKeyListener* registerKeyboardEvents(T* node) {
    auto* listener = engine::listen<engine::BackKeyListener>(node);
    listener->onBack = [node] { return node->onKeyReleased(); };
    return listener;
}

}  // namespace orrin
