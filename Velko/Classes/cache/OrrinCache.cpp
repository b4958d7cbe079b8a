/*
 * Routes each request to the pool of its type through a map that the constructor fills. The typed
 * getters and preloaders wrap their file names in a list and share one path, on which a type
 * without a pool gives null or does nothing. Clearing empties the pools but keeps them and their
 * reset callbacks.
 */
#include "Velko/Classes/cache/OrrinCache.h"

#include "Velko/Classes/cache/NodePools.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/core/Immortal.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Sprite.h"

using namespace engine;

OrrinCache& OrrinCache::shared() {
    static Immortal<OrrinCache> instance;
    return *instance;
}

OrrinCache::OrrinCache() {
    // The typed getters cast without a check, so each pool must make the class that its getter
    // names. The callback setters likewise count on these entries being present.
    _pools[Type::kParticle] = std::make_unique<ParticleCacheImpl>();
    _pools[Type::kSpineAnimation] = std::make_unique<SpineAnimationCache>();
    _pools[Type::kSprite] = std::make_unique<SpriteCache>();
}

CacheBase* OrrinCache::getPool(Type type) {
    const auto& pools = shared()._pools;
    const auto pool = pools.find(type);
    return pool != pools.end() ? pool->second.get() : nullptr;
}

ParticleSystem* OrrinCache::getParticle(const std::string& file) {
    return static_cast<ParticleSystem*>(getCachedObject({file}, Type::kParticle));
}

orrin::SpineAnimation* OrrinCache::getSpineAnimation(const std::string& skeleton, const std::string& atlas) {
    // The pool's key is the skeleton alone. The atlas matters only when a node is made; a free
    // node of the same skeleton is handed out whichever atlas it has.
    return static_cast<orrin::SpineAnimation*>(getCachedObject({skeleton, atlas}, Type::kSpineAnimation));
}

Sprite* OrrinCache::getSprite(const std::string& file) {
    return static_cast<Sprite*>(getCachedObject({file}, Type::kSprite));
}

Node* OrrinCache::getCachedObject(const Names& names, Type type) {
    CacheBase* pool = getPool(type);
    return pool ? pool->get(names) : nullptr;
}

void OrrinCache::preloadCachedObject(const Names& names, Type type, int count) {
    if (CacheBase* pool = getPool(type)) pool->preload(names, count);
}

void OrrinCache::preloadParticle(const std::string& file, int count) {
    preload({file}, Type::kParticle, count);
}

void OrrinCache::preloadSpineAnimation(const std::string& skeleton, int count) {
    preload({skeleton}, Type::kSpineAnimation, count);
}

void OrrinCache::setParticleResetCallback(ResetCallback callback) {
    getPool(Type::kParticle)->setResetCallback(std::move(callback));
}

void OrrinCache::setSpineAnimationResetCallback(ResetCallback callback) {
    getPool(Type::kSpineAnimation)->setResetCallback(std::move(callback));
}

void OrrinCache::setSpriteResetCallback(ResetCallback callback) {
    getPool(Type::kSprite)->setResetCallback(std::move(callback));
}

void OrrinCache::clearAllCachedObjects() {
    // A node that still has a parent lives on, but its pool no longer knows it and will not hand
    // it out again.
    for (const auto& [type, pool] : shared()._pools) pool->clear();
}
