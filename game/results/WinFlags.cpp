/*
 * Hangs the bunting above its resting place and lets it fall with a small bounce. `init` makes the
 * sprites and starts their actions, and `onExit` drops the shared picture from the texture cache.
 */
#include "game/results/WinFlags.h"

#include <algorithm>

#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Screen.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr const char* kPicture = "res/img_flag.png";

struct Bunting {
    float rotation;
    Vec2 start;  ///< From the middle of the screen. The string hangs well below the middle of its picture.
    float wait;
};
constexpr Bunting kBunting[] = {{5, {-70, 927}, 0.15f}, {-26, {0, 907}, 0}, {-8, {30, 827}, 0.25f}};

}  // namespace

bool WinFlags::init() {
    setCascadeOpacityEnabled(true);
    const float cutOut = orrin::getScreenHeight() - orrin::getSafeAreaRect().maxY();
    // On a screen without a cut-out the strings hang 30 higher than the table says. A cut-out of
    // 60 would make that 90, which is capped at 80.
    const Vec2 raise{0, std::min(cutOut + 30, 80.0f)};
    for (const Bunting& bunting : kBunting) {
        Sprite* flags = orrin::makeSprite(this, kPicture);
        // The strings share one picture, so if it fails for one there is no point in trying the
        // next. `init` still succeeds, without flags.
        if (!flags) break;
        flags->setRotation(bunting.rotation);
        orrin::Align(flags).center(bunting.start + raise);
        // A string comes to rest 140 below its start: with a raise of 30, the middle one goes from
        // 937 down to 737 and back up to 797.
        flags->runAction(sequence(delay(bunting.wait), moveBy(0.3f, {0, -200}), moveBy(0.16f, {0, 60})));
    }
    return true;
}

void WinFlags::onExit() {
    Node::onExit();
    TextureCache::get().removeTextureForKey(kPicture);
}
