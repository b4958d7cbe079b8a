#pragma once

#include "engine/io/JsonFwd.h"

namespace engine {
class Node;
}

namespace voui {

/// The bare node for a layout element of one of the library's types, which the layout builder then adds to `parent`.
/// Null for any other type, and when the widget cannot be made.
engine::Node* makeNode(engine::Node* parent, const engine::Json& element);

}  // namespace voui
