/*
 * Passes touches on one node, or on the whole screen, to the handlers that a subclass supplies.
 * Both ways of watching end in one step, which stores the listener so that the destructor can
 * remove it; its lambdas hold a bare pointer to the detector.
 */
#include "Velko/Classes/devtools/GestureDetector.h"

#include "engine/input/EventDispatcher.h"

using namespace engine;

namespace orrin {
namespace {

constexpr Size kSmallestTouchBox{100, 80};
constexpr int kBeforeAllNodes = -1;

}  // namespace

GestureDetector::~GestureDetector() {
    if (_listener) _listener->remove();
}

void GestureDetector::watch(Node* node) {
    _node = node;
    connect(listen<TouchListener>(node));
}

void GestureDetector::watchScreen() {
    connect(listen<TouchListener>(kBeforeAllNodes));
}

void GestureDetector::connect(TouchListener* listener) {
    _listener = listener;
    listener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
}

Rect GestureDetector::getTouchBox() const {
    const Size own = _node->getContentSize();
    // A node of 40 by 200 gets a box of 100 by 200, centred on the node's own middle.
    const Size size(std::max(own.width, kSmallestTouchBox.width), std::max(own.height, kSmallestTouchBox.height));
    return {_node->convertToWorldSpace((own / 2).toVec2()) - (size / 2).toVec2(), size};
}

}  // namespace orrin
