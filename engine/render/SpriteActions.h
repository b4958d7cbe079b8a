#pragma once

#include "engine/actions/Action.h"
#include "engine/render/Animation.h"

namespace engine {

/// For a Sprite: plays the animation's loops and leaves the last frame showing.
ActionInterval* animate(Animation* animation);

/// For a ProgressTimer; percentages run from 0 to 100.
ActionInterval* progressTo(float seconds, float percentage);
ActionInterval* progressFromTo(float seconds, float from, float to);

}  // namespace engine
