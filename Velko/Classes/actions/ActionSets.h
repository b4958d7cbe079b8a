#pragma once

#include "Velko/Classes/actions/ActionMaker.h"

namespace orrin {

/// Applies the starting state that an "Action" or "ActionSet" element gives: "pos", "scale", "opacity" and so on.
void initNodeState(engine::Node* node, const engine::Json& description);

/// Runs one described action on the node, or on its stencil if it is a clip. `node` may be null.
void runAction(engine::Node* node, const engine::Json& description, const ActionCallbacks& callbacks = {});

/// Runs an "Action", or an "ActionSet" whose entries may each name a descendant by "nodeId".
void runActionWithJson(engine::Node* node, const engine::Json& description, const ActionCallbacks& callbacks = {});

/// The same for the root of the file `path` + ".xml".
void runActionWithXml(engine::Node* node, const std::string& path, const ActionCallbacks& callbacks = {});
void runActionWithXml(engine::Node* node, const std::string& path, const engine::Json& params,
                      const ActionCallbacks& callbacks = {});

}  // namespace orrin
