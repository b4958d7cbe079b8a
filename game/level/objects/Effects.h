#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine
namespace orrin {
class SpineAnimation;
}

/// How long most things in a level take to fade in or out, in seconds.
constexpr float kFadeSeconds = 0.3f;

/// Plays a particle file from the pool, to which it returns when it has finished. Null when the file is missing.
engine::ParticleSystem* playParticles(engine::Node* parent, const std::string& file, engine::Vec2 position, int z = 0);
/// The sparks of a ball that takes colour or lands in the truck.
void playColorPuff(engine::Node* parent, engine::Vec2 position, engine::Color4F color);
/// Plays one pass of an animation, then removes the node. `skeleton` may be null.
void playOnceAndRemove(orrin::SpineAnimation* skeleton, int track, const std::string& animation);
/// A face of the emoji skin that is worn now, which need not be the one that the level began with. Null when missing.
engine::Sprite* makeEmoji(engine::Node* parent, const std::string& frame);

// These take the node's children along, and do nothing for a null node.
void fadeOutTree(engine::Node* node, float seconds = kFadeSeconds);
void fadeOutAndRemove(engine::Node* node, float seconds = kFadeSeconds);

/// Takes the node, if there is one, out of its parent and forgets it.
template <class T>
void discard(engine::RefPtr<T>& node) {
    if (node) node->removeFromParent();
    node.reset();
}

/// Forgets the node at once, and leaves it to fade out and remove itself.
template <class T>
void fadeAway(engine::RefPtr<T>& node, float seconds = kFadeSeconds) {
    fadeOutAndRemove(node.get(), seconds);
    node.reset();
}
