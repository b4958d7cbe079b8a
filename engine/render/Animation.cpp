/*
 * Holds sprite frames with their timing; `init` passes each one through `addSpriteFrame`, so null
 * entries are dropped and add nothing to the duration.
 */
#include "engine/render/Animation.h"

namespace engine {

Animation* Animation::create(std::vector<RefPtr<SpriteFrame>> frames, float delayPerFrame, unsigned loops) {
    return engine::create<Animation>(std::move(frames), delayPerFrame, loops);
}

bool Animation::init(std::vector<RefPtr<SpriteFrame>> frames, float delayPerFrame, unsigned loops) {
    for (SpriteFrame* frame : frames) addSpriteFrame(frame);
    _delayPerFrame = delayPerFrame;
    _loops = loops;
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) _frames.emplace_back(frame);
}

}  // namespace engine
