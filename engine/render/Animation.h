#pragma once

#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {

/// Sprite frames shown one after another; `animate` plays it.
class Animation : public Ref {
public:
    static Animation* create(std::vector<RefPtr<SpriteFrame>> frames = {}, float delayPerFrame = 0, unsigned loops = 1);

    bool init(std::vector<RefPtr<SpriteFrame>> frames, float delayPerFrame, unsigned loops);

    /// Null is left out.
    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return _frames; }

    /// Seconds.
    void setDelayPerFrame(float delay) { _delayPerFrame = delay; }
    float getDelayPerFrame() const { return _delayPerFrame; }
    void setLoops(unsigned loops) { _loops = loops; }
    unsigned getLoops() const { return _loops; }
    /// Seconds, of one pass.
    float getDuration() const { return _delayPerFrame * static_cast<float>(_frames.size()); }

private:
    std::vector<RefPtr<SpriteFrame>> _frames;
    float _delayPerFrame = 0;
    unsigned _loops = 1;
};

}  // namespace engine
