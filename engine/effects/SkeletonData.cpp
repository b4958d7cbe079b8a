/*
 * Loads skeletons, shares them between their users and evaluates animations. load() parses the two
 * documents, has readSkeleton() build the data and remembers it by its pair of files. apply()
 * overwrites only what its curves and swaps touch, so it needs a complete pose to start from, and
 * of several animations applied in turn the last one wins.
 */
#include "engine/effects/SkeletonData.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/effects/SkeletonReader.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace engine {
namespace {

using Key = SkeletonAnimation::Key;

float valueAt(const std::vector<Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return mix(last.value, next->value, next->ease((time - last.time) / (next->time - last.time)));
}

template <class T>
int indexOf(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? SkeletonData::kNone : static_cast<int>(found - items.begin());
}

Json readDocument(const std::string& file) {
    std::optional<Json> document = tryParseJson(files::readText(file));
    // Thrown as the type that load() catches and turns into its log line.
    if (!document || !document->is_object()) throw std::runtime_error(file + " is missing or no JSON object");
    return std::move(*document);
}

}  // namespace

Affine SkeletonPose::Bone::toParent() const {
    // The minus turns clockwise degrees into an anticlockwise angle: a rotation of 90 points the
    // bone's x axis down.
    const Vec2 turn = Vec2::fromAngle(-toRadians(rotation));
    return {turn.x * scaleX, turn.y * scaleX, -turn.y * scaleY, turn.x * scaleY, x, y};
}

void SkeletonAnimation::apply(float time, SkeletonPose& pose) const {
    for (const auto& curve : boneCurves) pose.bones[curve.target].*curve.property = valueAt(curve.keys, time);
    for (const auto& curve : slotCurves) pose.slots[curve.target].*curve.property = valueAt(curve.keys, time);
    // Swaps are replayed from the start, so the last one due wins and the pose depends on the time
    // alone, not on earlier calls.
    for (const Swap& swap : swaps) {
        if (swap.time <= time) pose.slots[swap.slot].attachment = swap.attachment;
    }
}

const SkeletonData::Attachment* SkeletonData::Slot::findAttachment(std::string_view skin,
                                                                   const std::string& attachment) const {
    // The default skin is also tried when the asked one exists but lacks this attachment.
    for (const std::string_view candidate : {skin, std::string_view(kDefaultSkin)}) {
        const auto attachments = skins.find(candidate);
        if (attachments != skins.end() && attachments->second.contains(attachment)) {
            return &attachments->second.at(attachment);
        }
    }
    return nullptr;
}

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& skeletonFile, const std::string& atlasFile) {
    // Weak pointers keep nothing alive: once the last holder lets go, lock() answers null and the
    // files are read again.
    static Immortal<std::map<std::pair<std::string, std::string>, std::weak_ptr<const SkeletonData>>> inUse;
    auto& known = (*inUse)[{files::fullPath(skeletonFile), files::fullPath(atlasFile)}];
    if (auto shared = known.lock()) return shared;
    try {
        auto data = std::make_shared<SkeletonData>(readSkeleton(readDocument(skeletonFile), readDocument(atlasFile)));
        data->picture = files::directory(atlasFile) + data->picture;
        // Remembered only when complete, so a failed load leaves the entry empty and the next call
        // tries again.
        known = data;
        return data;
    } catch (const std::runtime_error& fault) {
        log::error("Cannot load the skeleton %s: %s", skeletonFile.c_str(), fault.what());
        return nullptr;
    }
}

int SkeletonData::findBone(std::string_view name) const {
    return indexOf(bones, name);
}

int SkeletonData::findSlot(std::string_view name) const {
    return indexOf(slots, name);
}

const SkeletonAnimation* SkeletonData::findAnimation(std::string_view name) const {
    const int index = indexOf(animations, name);
    return index == kNone ? nullptr : &animations[index];
}

}  // namespace engine
