#pragma once

#include "engine/io/JsonFwd.h"
#include "engine/scene/Node.h"

namespace orrin {

// These line up the children of a "Row" from the left and of a "Column" from the top. With a "size" each gets an equal
// cell; without, they are packed on whole pixels, "marginBetween" apart, and the node takes the size of the result.

void layoutRow(engine::Node* node, const engine::Json& element);
void layoutColumn(engine::Node* node, const engine::Json& element);

// The same for `children` in an order of their own: the node's is by z, which need not be that of the elements.

void layoutRow(engine::Node* node, const engine::Json& element, const engine::Node::Children& children);
void layoutColumn(engine::Node* node, const engine::Json& element, const engine::Node::Children& children);

}  // namespace orrin
