#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/actions/Action.h"
#include "engine/io/JsonFwd.h"

namespace orrin {

/// The functions that "CallFunc" actions may name.
using ActionCallbacks = std::map<std::string, std::function<void()>>;

/// The action that an element describes (docs/layouts.md), or null. A group leaves out the members that fail.
engine::Action* makeAction(const engine::Json& description, const ActionCallbacks& callbacks = {});

/// `action` under the description's "ease"; unchanged when that names none.
engine::ActionInterval* makeActionEase(const engine::Json& description, engine::ActionInterval* action);

/// The action that is the root of the file `path` + ".xml", or null.
engine::Action* createActionWithXml(const std::string& path, const ActionCallbacks& callbacks = {});

}  // namespace orrin
