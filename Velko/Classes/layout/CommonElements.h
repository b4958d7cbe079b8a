#pragma once

#include "engine/io/JsonFwd.h"

namespace orrin {

class SpineAnimation;

/// The node of a "Spine" element, playing its "Animation" and "Random" children. Null when its files cannot be loaded
/// or a "Random" child has nothing to choose from.
SpineAnimation* createSpine(const engine::Json& element);

}  // namespace orrin
