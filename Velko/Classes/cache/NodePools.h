#pragma once

#include "Velko/Classes/cache/CacheBase.h"

/// Particle systems by file.
class ParticleCacheImpl : public CacheBase {
protected:
    engine::Node* create(const Names& names) override;
    void resetNodeStates(engine::Node* node) override;
};

/// Skeletal animations by skeleton file; the second name is the atlas.
class SpineAnimationCache : public CacheBase {
protected:
    engine::Node* create(const Names& names) override;
    void resetNodeStates(engine::Node* node) override;
};

/// Sprites by frame or file name.
class SpriteCache : public CacheBase {
protected:
    engine::Node* create(const Names& names) override;
};
