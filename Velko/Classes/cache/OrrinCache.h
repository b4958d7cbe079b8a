#pragma once

#include <string>

#include "Velko/Classes/cache/CacheBase.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace orrin {
class SpineAnimation;
}

/// The game's pools of short-lived effects. Add what you get to a parent at once: a node without one counts as free
/// and is handed out again. There is nothing to give back. Each getter answers null when its files cannot be loaded.
class OrrinCache {
public:
    enum class Type { kParticle, kSpineAnimation, kSprite };
    using Names = CacheBase::Names;
    using ResetCallback = CacheBase::ResetCallback;

    static OrrinCache& shared();

    /// Ready to play from its start, at scale 1.
    static engine::ParticleSystem* getParticle(const std::string& file);
    /// Upright and opaque; all else is as its last user left it.
    static orrin::SpineAnimation* getSpineAnimation(const std::string& skeleton, const std::string& atlas = {});
    static engine::Sprite* getSprite(const std::string& file);
    static engine::Node* getCachedObject(const Names& names, Type type);

    /// These make `count` more nodes ahead of their use.
    static void preload(const Names& names, Type type, int count) { preloadCachedObject(names, type, count); }
    static void preloadCachedObject(const Names& names, Type type, int count);
    static void preloadParticle(const std::string& file, int count);
    static void preloadSpineAnimation(const std::string& skeleton, int count);

    /// The callback runs on every node of that pool as it is handed out.
    static void setParticleResetCallback(ResetCallback callback);
    static void setSpineAnimationResetCallback(ResetCallback callback);
    static void setSpriteResetCallback(ResetCallback callback);

    static void clearAll() { clearAllCachedObjects(); }
    static void clearAllCachedObjects();

    OrrinCache();

private:
    /// Null for a value that is no Type.
    static CacheBase* getPool(Type type);

    std::unordered_map<Type, std::unique_ptr<CacheBase>> _pools;
};
