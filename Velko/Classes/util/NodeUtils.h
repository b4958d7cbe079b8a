#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine

namespace orrin {

/// The descendant named `id`, searching depth first from the last child. Null when there is none, or `node` is null.
/// A namesake of another type ends the search among its siblings.
template <class T = engine::Node>
T* findChildById(const engine::Node* node, std::string_view id) {
    if (!node) return nullptr;
    const auto& children = node->getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->getName() == id) return dynamic_cast<T*>(child->get());
        if (T* found = findChildById<T>(*child, id)) return found;
    }
    return nullptr;
}

/// The middle of a node in its own space; that of the screen for a null node or one without a size.
engine::Vec2 getCenter(const engine::Node* node);
/// The size of the nearest ancestor that has one; zero when none does.
engine::Size getParentSize(const engine::Node* node);
/// The content size times the node's own scale.
engine::Size getScaledSize(const engine::Node* node);
/// The anchor that the node's position refers to: the lower left corner for a node that ignores its anchor point.
engine::Vec2 getPlacementAnchor(const engine::Node* node);

/// Scales a node down to `width` if it is wider, and back to 1 if not. A label shrinks only so far, to 0.4 of its size,
/// and a text still wider is cut to end in an ellipsis; it keeps that width for the texts that it is given later.
void shrinkToWidth(engine::Node* node, float width);

void enableCascadeOpacityRecursively(engine::Node* node);

/// Moves a node to another parent. It keeps its place on screen, its actions and its timers.
void resetParent(engine::Node* node, engine::Node* parent);

/// From the sprite frame of that name, else the picture file; null when there is neither. `parent` may be null.
engine::Sprite* makeSprite(engine::Node* parent, const std::string& name);
engine::Scale9Sprite* makeScale9Sprite(engine::Node* parent, const std::string& name, const engine::Rect& capInsets);

}  // namespace orrin
