#pragma once

#include <string>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

/// Like `orrin::makeSprite`, for a picture that is large or seldom shown: its texture leaves the cache when the sprite
/// leaves the scene.
engine::Sprite* makeUncachedSprite(engine::Node* parent, const std::string& name);
