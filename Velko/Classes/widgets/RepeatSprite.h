#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace orrin {

/// A picture tiled over a size from the top left, anchored at its middle. It is at least one tile large, and the last
/// tiles may stick out. All of them are one draw call.
class RepeatSprite : public engine::Node {
public:
    /// False when the picture is missing.
    bool init(const std::string& frameName, engine::Size size);
};

}  // namespace orrin
