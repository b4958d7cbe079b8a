/*
 * Wraps a `SkeletonNode` child, which `init` makes and the other methods drive, so `init` must
 * succeed before they are called. Work that concerns random play, attachments and textures goes
 * through `VorrinSpine`, with the skeleton as its argument.
 */
#include "Velko/Classes/widgets/SpineAnimation.h"

#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/widgets/VorrinSpine.h"
#include "engine/effects/SkeletonNode.h"

using namespace engine;

namespace orrin {

bool SpineAnimation::init(const std::string& skeletonFile, const std::string& atlasFile) {
    // "hero.json" gives "hero.atlas". For a name without a dot, `rfind` answers npos, `substr`
    // keeps the whole name and the extension is appended.
    const std::string atlas =
        atlasFile.empty() ? skeletonFile.substr(0, skeletonFile.rfind('.')) + ".atlas" : atlasFile;
    _skeleton = make<SkeletonNode>(this, skeletonFile, atlas);
    setCascadeOpacityEnabled(true);
    return _skeleton != nullptr;
}

void SpineAnimation::setAnimation(int track, const std::string& name, bool loop) {
    _skeleton->setAnimation(track, name, loop);
}

void SpineAnimation::setSkin(const std::string& name) {
    _skeleton->setSkin(name);
}

void SpineAnimation::setAttachment(const std::string& slot, const std::string& attachment) {
    VorrinSpine::setAttachment(_skeleton, slot, attachment);
}

void SpineAnimation::setColor(Color3B color) {
    Node::setColor(color);
    _skeleton->setColor(color);
}

void SpineAnimation::setOnCompleteCallback(CompleteCallback callback) {
    // Comes before the check, so that an empty callback still ends the random mode. No listener is
    // set for it, since calling an empty `std::function` throws.
    VorrinSpine::stopRandomAnimation(_skeleton);
    if (!callback) return;
    _skeleton->setCompleteListener([callback = std::move(callback)](int, const std::string& name) { callback(name); });
}

void SpineAnimation::randomAnimation(int track, std::vector<std::string> names, int minSeconds, int maxSeconds) {
    VorrinSpine::randomAnimation(_skeleton, track, std::move(names), minSeconds, maxSeconds);
}

void SpineAnimation::forceReleaseTexture() {
    VorrinSpine::forceReleaseTexture(_skeleton);
}

}  // namespace orrin
