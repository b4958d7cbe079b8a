#pragma once

#include "engine/effects/SkeletonData.h"
#include "engine/io/JsonFwd.h"

namespace engine {

/// Builds a skeleton from its two documents. Throws std::runtime_error at a name that leads nowhere.
SkeletonData readSkeleton(const Json& skeleton, const Json& atlas);

}  // namespace engine
