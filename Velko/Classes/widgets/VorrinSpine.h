#pragma once

#include <string>
#include <vector>

namespace engine {
class SkeletonNode;
}

/// What SpineAnimation adds to the engine's skeleton node, for use on a bare one too.
namespace orrin::VorrinSpine {

/// Plays one of `names` after another on the track, with a rest of whole seconds in between: at least `minSeconds`,
/// and less than `maxSeconds` unless the two are equal. It takes over the skeleton's completion listener.
void randomAnimation(engine::SkeletonNode* skeleton, int track, std::vector<std::string> names, int minSeconds,
                     int maxSeconds);
/// Lets the current animation play out, and clears the completion listener.
void stopRandomAnimation(engine::SkeletonNode* skeleton);

void setAttachment(engine::SkeletonNode* skeleton, const std::string& slot, const std::string& attachment);
void forceReleaseTexture(const engine::SkeletonNode* skeleton);

}  // namespace orrin::VorrinSpine
