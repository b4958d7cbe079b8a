/*
 * Supplies what differs between the pools: how a node is made, and what is restored before it is
 * used again.
 */
#include "Velko/Classes/cache/NodePools.h"

#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Sprite.h"

using namespace engine;

Node* ParticleCacheImpl::create(const Names& names) {
    return ParticleSystem::create(names.front());
}

void ParticleCacheImpl::resetNodeStates(Node* node) {
    node->setScale(1);  // Its last user may have mirrored it.
    CacheBase::resetNodeStates(node);
    // Restarts last, when the reset callback has already made its changes.
    static_cast<ParticleSystem*>(node)->resetSystem();
}

Node* SpineAnimationCache::create(const Names& names) {
    return engine::create<orrin::SpineAnimation>(names.front(), names.size() > 1 ? names[1] : std::string());
}

void SpineAnimationCache::resetNodeStates(Node* node) {
    // The callback runs in here, so a rotation or opacity that it sets is overwritten below.
    CacheBase::resetNodeStates(node);
    node->setRotation(0);
    node->setOpacity(255);
}

Node* SpriteCache::create(const Names& names) {
    return Sprite::create(names.front());
}
