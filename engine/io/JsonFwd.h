#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// The one value type of layouts, server answers and state files. Include "engine/io/Json.h" to look inside one.
using Json = nlohmann::json;

}  // namespace engine
