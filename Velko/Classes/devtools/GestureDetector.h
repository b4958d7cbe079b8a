#pragma once

#include <optional>

#include "engine/core/Immortal.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Node.h"

namespace orrin {

/// Base of the hidden gestures. It watches touches without taking them from anyone, and stops when it is destroyed.
class GestureDetector {
public:
    GestureDetector() = default;
    GestureDetector(const GestureDetector&) = delete;
    GestureDetector& operator=(const GestureDetector&) = delete;
    virtual ~GestureDetector();

    /// Null for a detector that watches the whole screen, and once the node has gone.
    engine::Node* getNode() const { return _node; }

protected:
    /// Hears touches at the node's place among the others: those that something in front swallows never come.
    void watch(engine::Node* node);
    /// Hears every touch, before any node does.
    void watchScreen();
    /// The node's box on screen, enlarged to suit a finger.
    engine::Rect getTouchBox() const;

    /// Only the touches for which this answers true reach the other two.
    virtual bool onTouchBegan(const engine::Touch& touch) = 0;
    virtual void onTouchMoved(const engine::Touch& /*touch*/) {}
    virtual void onTouchEnded(const engine::Touch& touch) = 0;

private:
    void connect(engine::TouchListener* listener);

    engine::WeakPtr<engine::Node> _node;
    engine::RefPtr<engine::TouchListener> _listener;
};

/// Makes the one detector of its class, for the caller to start on `node`; it is dropped when that leaves the scene.
/// Null without a node, and while an earlier detector still has its own.
template <class Detector>
Detector* makeSoleDetector(engine::Node* node) {
    static engine::Immortal<std::optional<Detector>> sole;
    if (!node || (*sole && (*sole)->getNode())) return nullptr;
    node->setOnExitCallback([node] {
        if (*sole && (*sole)->getNode() == node) sole->reset();
    });
    return &sole->emplace();
}

}  // namespace orrin
