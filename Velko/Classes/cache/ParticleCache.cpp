/*
 * Wraps one particle pool in a shared instance and narrows the nodes it hands out to the particle
 * type.
 */
#include "Velko/Classes/cache/ParticleCache.h"

#include "engine/core/Immortal.h"
#include "engine/effects/ParticleSystem.h"

ParticleCache& ParticleCache::shared() {
    static engine::Immortal<ParticleCache> instance;
    return *instance;
}

engine::ParticleSystem* ParticleCache::getParticle(const std::string& file) {
    return static_cast<engine::ParticleSystem*>(_pool.get({file}));
}
