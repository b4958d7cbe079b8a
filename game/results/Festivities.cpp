/*
 * Plays short celebration effects on nodes that the caller supplies, and frees the firework
 * textures afterwards. Skeletons are started through actions or completion callbacks, so the calls
 * return before the effect is over. The one-shot effects remove themselves, while the gift box
 * stays and keeps shining.
 */
#include "game/results/Festivities.h"

#include "Velko/Classes/cache/OrrinCache.h"
#include "Velko/Classes/util/Screen.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "game/level/objects/Effects.h"

using namespace engine;
using orrin::SpineAnimation;

namespace results {

void releaseRocketTextures() {
    for (const std::string skeleton : kRocketSkeletons) {
        // Swaps the extension to get the texture's key: "city_fireworks_g.json" becomes
        // "city_fireworks_g.png".
        TextureCache::get().removeTextureForKey(skeleton.substr(0, skeleton.rfind('.')) + ".png");
    }
}

void playLater(SpineAnimation* skeleton, float wait, int track, const char* animation) {
    if (!skeleton) return;
    skeleton->setVisible(false);
    // The animation starts only after the wait, so none of it is lost while the skeleton is
    // hidden.
    skeleton->runAction(
        sequence(delay(wait), showSelf(), call([=] { playOnceAndRemove(skeleton, track, animation); })));
}

Node* flashRing(Node* parent, Vec2 position, float scale, int z) {
    SpineAnimation* ring = OrrinCache::getSpineAnimation("spine/circle.json");
    if (!ring) return nullptr;
    ring->setPosition(position);
    ring->setScale(scale);
    parent->addChild(ring, z);
    playOnceAndRemove(ring, 1, "animation");
    return ring;
}

void scatterFlowers(Node* parent) {
    const Size screen = orrin::getVisibleSize();
    playParticles(parent, "particle/done_flower.plist", {screen.width / 2, screen.height + 30});
}

void openGiftBox(SpineAnimation* box) {
    static constexpr const char* kOpening = "box_pink_open";
    if (!box) return;
    box->setAnimation(0, kOpening, false);
    box->setOnCompleteCallback([box](const std::string& animation) {
        // The callback also fires for the loop it starts; comparing the name keeps the loop from
        // being restarted.
        if (animation == kOpening) box->setAnimation(1, "light_loop", true);
    });
}

void riseFromBox(Node* prize) {
    prize->setScale(0.85f);
    // Below 0 the prize is drawn behind the box; it returns to 0 when it has reached full size,
    // after 0.2 seconds.
    prize->setLocalZOrder(-1);
    prize->runAction(sequence(scaleTo(0.2f, 1), call([prize] { prize->setLocalZOrder(0); })));
}

}  // namespace results
