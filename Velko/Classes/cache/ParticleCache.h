#pragma once

#include "Velko/Classes/cache/NodePools.h"

namespace engine {
class ParticleSystem;
}

/// A pool of particle systems apart from OrrinCache's, which `OrrinCache::clearAll` leaves alone.
class ParticleCache {
public:
    static ParticleCache& shared();

    /// Null when the file cannot be loaded.
    engine::ParticleSystem* getParticle(const std::string& file);
    void preload(const std::string& file, int count) { _pool.preload({file}, count); }

private:
    ParticleCacheImpl _pool;
};
