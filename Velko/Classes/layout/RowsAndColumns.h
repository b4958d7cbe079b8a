#pragma once

#include "engine/io/JsonFwd.h"
#include "engine/scene/Node.h"

namespace orrin {

// These line up the children of a "Row" from the left and of a "Column" from the top. With a "size" each gets an equal
// cell; without, they are packed on whole pixels, "marginBetween" apart, and the node takes the size of the result.

void layoutRow(engine::Node* node, const engine::Json& element);
void layoutColumn(engine::Node* node, const engine::Json& element);

}  // namespace orrin
