/*
 * Starts short-lived effects that clean up after themselves: particles, single-pass animations and
 * nodes faded for removal leave the scene on their own, so callers need not keep them. A null node
 * ends a helper early.
 */
#include "game/level/objects/Effects.h"

#include "Velko/Classes/cache/OrrinCache.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/player/skins/SkinManager.h"

using namespace engine;

ParticleSystem* playParticles(Node* parent, const std::string& file, Vec2 position, int z) {
    // Without a parent the pool is not asked, so no system is taken that nobody would hold.
    ParticleSystem* particles = parent ? OrrinCache::getParticle(file) : nullptr;
    if (!particles) return nullptr;
    particles->setAutoRemoveOnFinish(true);
    particles->setPosition(position);
    parent->addChild(particles, z);
    return particles;
}

void playColorPuff(Node* parent, Vec2 position, Color4F color) {
    if (ParticleSystem* puff = playParticles(parent, "particle/color.plist", position)) {
        // Both ends of the particles' life get the colour, so it does not drift.
        puff->setStartColor(color);
        puff->setEndColor(color);
    }
}

void playOnceAndRemove(orrin::SpineAnimation* skeleton, int track, const std::string& animation) {
    if (!skeleton) return;
    skeleton->setAnimation(track, animation, false);
    skeleton->setOnCompleteCallback([skeleton](const std::string&) { skeleton->removeFromParent(); });
}

Sprite* makeEmoji(Node* parent, const std::string& frame) {
    const SkinType& emojis = *SkinManager::skinEmoj();
    const Skin& worn = *SkinManager::activeEmoj();
    const std::string sheet = emojis.getSkinFilePath(worn.getId(), worn.getEventId()) + ".plist";
    SpriteFrameCache& frames = SpriteFrameCache::get();
    // The sheet is loaded on first use, and again only if it has since left the cache.
    if (!frames.isSpriteFramesWithFileLoaded(sheet)) frames.addSpriteFramesWithFile(sheet);
    return orrin::makeSprite(parent, emojis.getSkinFrameFormat(worn.getId(), worn.getEventId()) + frame);
}

void fadeOutTree(Node* node, float seconds) {
    if (!node) return;
    // Opacity reaches children only where it cascades; without this they would stay opaque while
    // the node fades.
    orrin::enableCascadeOpacityRecursively(node);
    node->runAction(fadeOut(seconds));
}

void fadeOutAndRemove(Node* node, float seconds) {
    if (!node) return;
    orrin::enableCascadeOpacityRecursively(node);
    node->runAction(sequence(fadeOut(seconds), removeSelf()));
}
