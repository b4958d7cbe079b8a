#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}
namespace orrin {
class SpineAnimation;
}

// The effects with which the city and the events celebrate. One whose file is missing is left out.
namespace results {

/// Fireworks in four colours, each with one "animation".
inline constexpr std::array kRocketSkeletons{
    "spine/city_fireworks/city_fireworks_g.json", "spine/city_fireworks/city_fireworks_b.json",
    "spine/city_fireworks/city_fireworks_p.json", "spine/city_fireworks/city_fireworks.json"};
void releaseRocketTextures();

/// Keeps the skeleton hidden for `wait` seconds, plays it once and removes it. `skeleton` may be null.
void playLater(orrin::SpineAnimation* skeleton, float wait, int track, const char* animation);

/// The ring that marks where something has landed. It removes itself; null without its file.
engine::Node* flashRing(engine::Node* parent, engine::Vec2 position, float scale, int z);

/// Petals that fall from above the screen, which `parent` has to cover.
void scatterFlowers(engine::Node* parent);

/// Bursts a gift box open, and leaves it shining. `box` may be null.
void openGiftBox(orrin::SpineAnimation* box);
/// Has a sibling of the box come up from behind it, and then step in front.
void riseFromBox(engine::Node* prize);

}  // namespace results
