/*
 * Measures, scales and reparents scene nodes, and makes sprites under a parent. The functions keep
 * no state of their own: each works from the node's current size, scale and parent, so a result
 * holds only until one of these changes.
 */
#include "Velko/Classes/util/NodeUtils.h"

#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/Screen.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace orrin {

Vec2 getCenter(const Node* node) {
    return (node && !node->getContentSize().isZero() ? node->getContentSize() : getVisibleSize()).center();
}

Size getParentSize(const Node* node) {
    for (const Node* ancestor = node->getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (!ancestor->getContentSize().isZero()) return ancestor->getContentSize();
    }
    return {};
}

Size getScaledSize(const Node* node) {
    return {node->getContentSize().width * node->getScaleX(), node->getContentSize().height * node->getScaleY()};
}

Vec2 getPlacementAnchor(const Node* node) {
    return node->isIgnoreAnchorPointForPosition() ? Vec2() : node->getAnchorPoint();
}

void shrinkToWidth(Node* node, float width) {
    // Shrunk past a share of its size, a text is unreadable, and a very long one would shrink out of sight.
    constexpr float kSmallestTextScale = 0.4f;
    if (auto* label = dynamic_cast<Label*>(node); label && width > 0) {
        // The limit is in unscaled units: for a width of 200 a text may be 500 wide, and 500 at
        // scale 0.4 is 200 again. Set it before the content size is read below, so that the scale
        // fits the cut text.
        label->setEllipsisWidth(width / kSmallestTextScale);
    }
    const float ownWidth = node->getContentSize().width;
    node->setScale(ownWidth > width ? width / ownWidth : 1);
}

void enableCascadeOpacityRecursively(Node* node) {
    if (!node) return;
    node->setCascadeOpacityEnabled(true);
    for (Node* child : node->getChildren()) enableCascadeOpacityRecursively(child);
}

void resetParent(Node* node, Node* parent) {
    if (!node || !parent) return;
    const bool hadPlace = node->getParent() != nullptr;
    // Must be read before the move, while the old ancestors still determine it.
    const Vec2 world = node->getWorldPosition();
    parent->addChild(node);
    // Not necessarily `parent`: a scroll view passes its children on to its inner container.
    const Node* holder = node->getParent();
    // A node that had no parent keeps its position number for number, now counted in the new
    // parent's space.
    if (hadPlace && holder) node->setPosition(holder->convertToNodeSpace(world));
}

Sprite* makeSprite(Node* parent, const std::string& name) {
    return make<Sprite>(parent, name);
}

Scale9Sprite* makeScale9Sprite(Node* parent, const std::string& name, const Rect& capInsets) {
    return make<Scale9Sprite>(parent, name, capInsets);
}

}  // namespace orrin
