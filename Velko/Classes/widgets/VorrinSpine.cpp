/*
 * Plays random animations on a skeleton in a loop made of two links: the completion listener
 * schedules the next play, and the end of that play calls the listener again.
 */
#include "Velko/Classes/widgets/VorrinSpine.h"

#include "engine/core/Random.h"
#include "engine/effects/SkeletonNode.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace orrin::VorrinSpine {
namespace {

constexpr const char* kRandomPlayKey = "random_play";

}  // namespace

void randomAnimation(SkeletonNode* skeleton, int track, std::vector<std::string> names, int minSeconds,
                     int maxSeconds) {
    // Removes a play still waiting from an earlier call; an empty list therefore just stops.
    stopRandomAnimation(skeleton);
    if (names.empty()) return;

    const auto playOne = [skeleton, track, names = std::move(names)] {
        skeleton->setAnimation(track, names[random::integer(0, static_cast<int>(names.size()) - 1)], false);
    };
    playOne();
    skeleton->setCompleteListener([=](int completedTrack, const std::string&) {
        if (completedTrack != track) return;
        // Both bounds of the draw count, hence the minus one: 2 and 5 rest 2, 3 or 4 seconds, 3
        // and 3 rest 3.
        const int rest = maxSeconds > minSeconds ? random::integer(minSeconds, maxSeconds - 1) : minSeconds;
        skeleton->scheduleOnce(playOne, static_cast<float>(rest), kRandomPlayKey);
    });
}

void stopRandomAnimation(SkeletonNode* skeleton) {
    skeleton->unschedule(kRandomPlayKey);
    skeleton->setCompleteListener({});
}

void setAttachment(SkeletonNode* skeleton, const std::string& slot, const std::string& attachment) {
    skeleton->setAttachment(slot, attachment);
}

void forceReleaseTexture(const SkeletonNode* skeleton) {
    TextureCache::get().removeTextureForKey(skeleton->getTextureFile());
}

}  // namespace orrin::VorrinSpine
