#pragma once

#include <string>

namespace engine {

/// A named moment of a skeleton's animation.
struct SkeletonEvent {
    std::string name;
    int value = 0;
    float time = 0;  ///< Seconds from the animation's start.
};

}  // namespace engine
