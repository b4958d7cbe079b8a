/*
 * Checks through OrrinCache that sprites and particle systems which have left the scene are handed
 * out again in the state of new ones. Reuse is told by comparing pointers, while WeakPtr shows
 * which sprites are still alive. What cannot be loaded comes back as null.
 */
#include "Velko/Classes/cache/OrrinCache.h"
#include "Velko/Classes/cache/ParticleCache.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "tests/support/UiTest.h"

using namespace engine;
using namespace test;

namespace {

using NodePools = UiTest;

TEST_F(NodePools, TheOldestFreeNodeIsHandedOutAgain) {
    addFrame("dot.png", 4, 4);
    int resets = 0;
    OrrinCache::setSpriteResetCallback([&](Node*) { ++resets; });
    const auto take = [&] {
        Sprite* sprite = OrrinCache::getSprite("dot.png");
        scene->addChild(sprite);
        return sprite;
    };
    const WeakPtr<Sprite> first = take(), second = take();
    EXPECT_NE(first.get(), second.get());

    // This frees both sprites at once. The next take must return first, which was taken earlier,
    // and the three takes together give 3 resets.
    scene->removeAllChildren();
    runFrames();
    EXPECT_EQ(take(), first.get());
    EXPECT_EQ(resets, 3);

    // Here first is back in the scene and outlives the clearing, whereas second waits only in the
    // pool and is freed.
    OrrinCache::clearAll();
    EXPECT_NE(first.get(), nullptr);
    EXPECT_EQ(second.get(), nullptr);
}

TEST_F(NodePools, ReusedEffectsStartAfresh) {
    const std::string file = "particle/gift_star.plist";
    ParticleSystem* sparks = OrrinCache::getParticle(file);
    scene->addChild(sparks);
    sparks->setScaleX(-1);
    runSeconds(0.2f);
    ASSERT_GT(sparks->getParticleCount(), 0);
    sparks->stopSystem();
    sparks->removeFromParent();

    // ParticleCache must not hand out a node that came from OrrinCache, which itself returns that
    // very node, without its mirrored scale and old particles.
    EXPECT_NE(ParticleCache::shared().getParticle(file), sparks);
    ASSERT_EQ(OrrinCache::getParticle(file), sparks);
    EXPECT_EQ(sparks->getScaleX(), 1);
    EXPECT_EQ(sparks->getParticleCount(), 0);
    scene->addChild(sparks);
    runSeconds(0.2f);
    EXPECT_GT(sparks->getParticleCount(), 0);

    OrrinCache::getSpineAnimation("spine/loading.json")->setOpacity(0);
    EXPECT_EQ(OrrinCache::getSpineAnimation("spine/loading.json")->getOpacity(), 255);
}

TEST_F(NodePools, WhatCannotBeLoadedIsNull) {
    OrrinCache::preloadParticle("absent.plist", 3);
    EXPECT_EQ(OrrinCache::getParticle("absent.plist"), nullptr);
    EXPECT_EQ(OrrinCache::getSpineAnimation("absent.json"), nullptr);
    EXPECT_EQ(OrrinCache::getSprite("absent.png"), nullptr);
    EXPECT_EQ(OrrinCache::getCachedObject({"a"}, static_cast<OrrinCache::Type>(3)), nullptr);
}

}  // namespace
