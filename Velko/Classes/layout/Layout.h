#pragma once

#include <string>

#include "Velko/Classes/util/NodeUtils.h"
#include "engine/io/JsonFwd.h"

namespace orrin {

/// Builds the nodes of a layout file (docs/layouts.md) and adds the root to `parent`, which may be null. A file that
/// is missing or malformed is logged and gives null. Find the parts afterwards with `findChildById`.
engine::Node* makeNodeWithXml(engine::Node* parent, const std::string& path);
/// `params` is an object whose texts replace "${name}" in the attributes.
engine::Node* makeNodeWithXml(engine::Node* parent, const std::string& path, const engine::Json& params);

}  // namespace orrin
