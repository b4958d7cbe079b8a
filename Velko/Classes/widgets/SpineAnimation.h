#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class SkeletonNode;
}

namespace orrin {

/// Shows a skeletal animation, with the skeleton's origin at the node's position. It has no size. Its opacity and
/// colour reach the skeleton.
class SpineAnimation : public engine::Node {
public:
    using CompleteCallback = std::function<void(const std::string& animation)>;

    /// Without an atlas, the skeleton's name with ".atlas" for its extension. False when either cannot be loaded.
    bool init(const std::string& skeletonFile, const std::string& atlasFile = {});

    void setAnimation(int track, const std::string& name, bool loop);
    void setSkin(const std::string& name);
    void setAttachment(const std::string& slot, const std::string& attachment);
    void setColor(engine::Color3B color) override;

    /// Runs at the end of every pass, also of a loop. Ends the random mode.
    void setOnCompleteCallback(CompleteCallback callback);
    /// Plays one of `names` after another, resting `minSeconds` up to but not including `maxSeconds` in between.
    /// Replaces the completion callback.
    void randomAnimation(int track, std::vector<std::string> names, int minSeconds, int maxSeconds);

    /// Drops the atlas's picture from the texture cache, so that it goes with the last node that shows it.
    void forceReleaseTexture();

    /// For the time scale and for animation events.
    engine::SkeletonNode* getSkeleton() const { return _skeleton; }

private:
    engine::SkeletonNode* _skeleton = nullptr;
};

}  // namespace orrin
