#pragma once

#include "engine/render/Vertex.h"

namespace engine {

/// Premultiplied light with no alpha adds to what is behind it under the ordinary blend, so glowing and solid parts
/// share one batch.
inline Color4B toVertexColor(Color4F color, bool additive) {
    Color4B vertex = premultiply(color.toBytes());
    if (additive) vertex.a = 0;
    return vertex;
}

}  // namespace engine
