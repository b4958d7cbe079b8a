/*
 * Builds reusable actions and frame animations, and runs two effects directly, the screen shake
 * and the beat. Those two run under fixed tags, by which a running one can be found and stopped.
 */
#include "Velko/Classes/util/Animations.h"

#include "Velko/Classes/util/CheckedFormat.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace orrin {

ActionInterval* repeatTimes(Action* action, int times) {
    return times < 0 ? repeatForever(action) : repeat(action, static_cast<uint32_t>(times));
}

ActionInterval* flutterAction(float duration, Vec2 distance) {
    return repeatForever(sequence(moveBy(duration, distance), moveBy(duration, -distance)));
}

ActionInterval* shakeAction(float duration, float angle) {
    return repeatForever(sequence(rotateBy(duration, angle), rotateBy(duration, -angle)));
}

ActionInterval* doubleBeatAction(float scale, float pause) {
    // scaleTo sets absolute scales, so each target is multiplied by the resting scale: at 0.5 the
    // first beat peaks at 0.6, dips to 0.49 and settles at 0.5. One beat lasts 0.4 s.
    const auto beat = [scale](float peak) {
        return sequence(scaleTo(0.16f, peak * scale), scaleTo(0.16f, 0.98f * scale), scaleTo(0.08f, scale));
    };
    return sequence(beat(1.2f), beat(1.18f), delay(pause));
}

void shakeScreen(float delaySeconds, int repeatCount, Vec2 offset) {
    Scene* scene = Director::get().getRunningScene();
    if (!scene) return;
    if (scene->getActionByTag(kShakeScreenActionTag)) {
        scene->stopActionByTag(kShakeScreenActionTag);
        // A shake stopped halfway leaves the scene displaced, and the relative moves of the new
        // one would keep that offset for good.
        scene->setPosition({});
    }
    // The moves add up to zero, so each round ends where it began.
    auto* shake = sequence(moveBy(0.03f, -offset), moveBy(0.06f, 2 * offset), moveBy(0.03f, -offset));
    scene->runAction(sequence(delay(delaySeconds), repeatTimes(shake, repeatCount)), kShakeScreenActionTag);
}

Animation* createAnimation(const std::string& format, int first, int last, float delayPerFrame) {
    constexpr long long kMostFrames = 1000;  // The numbers may come from a file.
    auto* animation = Animation::create({}, delayPerFrame);
    // The counter is wider than int, so neither a `last` at the top of the int range nor the sum
    // with the limit can overflow. If `first` exceeds `last`, the animation stays empty.
    for (long long number = first; number <= last && number < first + kMostFrames; ++number) {
        const auto name = tryFormat(format, {number});
        if (!name) {
            log::error("Bad frame name format: %s", format.c_str());
            break;
        }
        animation->addSpriteFrame(SpriteFrameCache::get().getSpriteFrameByName(*name));
    }
    return animation;
}

}  // namespace orrin

void runBeatAnim(Node* node, float delaySeconds, float gap, int beatCount, int repeatCount) {
    using orrin::repeatTimes;
    if (!node) return;
    // Each pulse ends at scale 1, whatever the node's scale was before. Two pulses with a gap of 1
    // make a group of 0.64 + 1 = 1.64 s.
    auto* beats = repeatTimes(sequence(scaleTo(0.16f, 1.2f), scaleTo(0.16f, 1)), beatCount);
    node->runAction(sequence(delay(delaySeconds), repeatTimes(sequence(beats, delay(gap)), repeatCount)),
                    orrin::kBeatActionTag);
}
