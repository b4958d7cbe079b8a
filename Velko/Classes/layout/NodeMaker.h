#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/io/JsonFwd.h"

namespace engine {
class ClippingNode;
class Node;
}  // namespace engine

namespace orrin {

class FlatButton;

/// Column by column from the left, each from the bottom up.
enum class kAlignType { kNone, kLeftBottom, kLeft, kLeftTop, kBottom, kCenter, kTop, kRightBottom, kRight, kRightTop };

/// Turns the elements of a layout into nodes. It holds no state.
class NodeMaker {
public:
    /// Builds an element with all its children, adds it to `parent` (which may be null) and places it there.
    /// Null when no maker knows its type, or its node cannot be made.
    virtual engine::Node* makeNode(engine::Node* parent, const engine::Json& element);

    /// Asked first for every element. Like `makeCommonNode`, it answers the bare node: not added, not placed.
    virtual engine::Node* makeCustomNode(const engine::Json& element) = 0;
    engine::Node* makeCommonNode(const engine::Json& element);

    virtual kAlignType getAlignType(const engine::Json& element, std::string_view key);
    virtual void alignNode(engine::Node* node, const engine::Json& element);
    /// Applies the attributes that every element has, and ends with `alignNode`.
    virtual void setCommonProps(engine::Node* node, const engine::Json& element);
    virtual void setFlatButtonProps(FlatButton* button, const engine::Json& element);

    engine::ClippingNode* createClip(const engine::Json& element);

protected:
    ~NodeMaker() = default;

private:
    /// Answers the nodes that it made, in the order of their elements.
    std::vector<engine::RefPtr<engine::Node>> makeChildren(engine::Node* node, const engine::Json& element);
};

}  // namespace orrin
