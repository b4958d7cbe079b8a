/*
 * Builds timed actions that play an animation's frames on a Sprite or move a ProgressTimer's
 * percentage. Each hands tween a function that inspects the node and returns the step to run on
 * it; a node of another class gets a step that does nothing.
 */
#include "engine/render/SpriteActions.h"

#include <optional>

#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"

namespace engine {
namespace {

ActionInterval* progress(float seconds, std::optional<float> from, float to) {
    return tween(seconds, [=](Node& node) -> TweenStep {
        auto* timer = dynamic_cast<ProgressTimer*>(&node);
        if (!timer) return [](float) {};
        // Without a given start, the timer's percentage is read when the node is bound, not when
        // the action is made.
        return [=, start = from.value_or(timer->getPercentage())](float t) { timer->setPercentage(mix(start, to, t)); };
    });
}

}  // namespace

ActionInterval* animate(Animation* animation) {
    if (!animation) return nullptr;
    ActionInterval* pass = tween(animation->getDuration(), [frames = animation->getFrames()](Node& node) -> TweenStep {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || frames.empty()) return [](float) {};
        return [=](float t) {
            // With 4 frames, t = 0.5 picks frame 2, and t = 1 gives 4, which is held to 3.
            SpriteFrame* frame = frames[std::min(size_t(std::max(t, 0.0f) * frames.size()), frames.size() - 1)];
            // Setting a frame also resets the content size and outdates the quads, so a frame
            // already showing is left alone.
            if (frame != sprite->getSpriteFrame()) sprite->setSpriteFrame(frame);
        };
    });
    return animation->getLoops() > 1 ? repeat(pass, animation->getLoops()) : pass;
}

ActionInterval* progressTo(float seconds, float percentage) {
    return progress(seconds, {}, percentage);
}

ActionInterval* progressFromTo(float seconds, float from, float to) {
    return progress(seconds, from, to);
}

}  // namespace engine
