#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/effects/SkeletonEvent.h"

namespace engine {

/// All that an animation can change.
struct SkeletonPose {
    /// Relative to the parent bone, with a node's conventions: y up, degrees clockwise.
    struct Bone {
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
        float opacity = 1;  ///< Passed on to the bones below.

        Affine toParent() const;
    };
    struct Slot {
        float red = 1, green = 1, blue = 1, alpha = 1;
        std::string attachment;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;
};

struct SkeletonAnimation {
    struct Key {
        float time = 0;
        float value = 0;
        float (*ease)(float) = nullptr;  ///< Of the way from the key before.
    };
    /// One number of one bone or slot over time. It is level before its first key and after its last.
    template <class Target>
    struct Curve {
        int target = 0;
        float Target::*property = nullptr;
        std::vector<Key> keys;
    };
    struct Swap {
        float time = 0;
        int slot = 0;
        std::string attachment;
    };

    void apply(float time, SkeletonPose& pose) const;

    std::string name;
    float duration = 0;
    std::vector<Curve<SkeletonPose::Bone>> boneCurves;
    std::vector<Curve<SkeletonPose::Slot>> slotCurves;
    std::vector<Swap> swaps;  ///< In time order, as are the keys and the events.
    std::vector<SkeletonEvent> events;
};

/// A skeleton file with its atlas; docs/effects.md describes both.
struct SkeletonData {
    static constexpr const char* kDefaultSkin = "default";
    static constexpr int kNone = -1;

    struct Bone {
        std::string name;
        int parent = kNone;  ///< Comes earlier in the list.
    };
    struct Attachment {
        Rect box;     ///< In the bone's space.
        Rect texels;  ///< In the atlas's picture, from its top left.
    };
    /// A place in the draw order.
    struct Slot {
        std::string name;
        int bone = 0;
        bool additive = false;
        std::map<std::string, std::map<std::string, Attachment>, std::less<>> skins;  ///< By skin, then by name.

        /// From that skin, else from the default one; null when neither has it.
        const Attachment* findAttachment(std::string_view skin, const std::string& attachment) const;
    };

    /// Shared for as long as somebody holds it. Null, with a log line, when a file is missing or makes no sense.
    static std::shared_ptr<const SkeletonData> load(const std::string& skeletonFile, const std::string& atlasFile);

    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
    const SkeletonAnimation* findAnimation(std::string_view name) const;

    std::string picture;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    SkeletonPose restPose;
    std::vector<SkeletonAnimation> animations;
};

}  // namespace engine
