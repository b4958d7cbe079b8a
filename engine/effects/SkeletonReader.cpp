/*
 * Turns two parsed JSON documents, a skeleton and its atlas, into one `SkeletonData`. Bones are
 * read first, then slots, then animations, because each step looks names up in what the steps
 * before it have stored. Fixed tables translate the names of properties and eases into member
 * pointers and functions, so that the curves carry no strings for them. A name that is not found
 * goes to `reject`, whose exception ends the whole read.
 */
#include "engine/effects/SkeletonReader.h"

#include <stdexcept>

#include "engine/actions/Ease.h"
#include "engine/io/Json.h"

namespace engine {
namespace {

using Bone = SkeletonPose::Bone;
using Slot = SkeletonPose::Slot;
template <class T>
using Named = std::pair<std::string_view, T>;

// One table serves both uses of a property name: `readBone` fills the rest pose through these
// member pointers, and `readAnimation` stores one in a curve as the field to drive.
constexpr Named<float Bone::*> kBoneProperties[] = {
    {"x", &Bone::x},           {"y", &Bone::y},           {"rotation", &Bone::rotation},
    {"scaleX", &Bone::scaleX}, {"scaleY", &Bone::scaleY}, {"opacity", &Bone::opacity},
};
constexpr Named<float Slot::*> kSlotProperties[] = {
    {"red", &Slot::red}, {"green", &Slot::green}, {"blue", &Slot::blue}, {"alpha", &Slot::alpha}};

// clang-format off
constexpr Named<float (*)(float)> kEases[] = {
    {"linear", ease::linear},     {"step", [](float t) { return std::floor(t); }},
    {"sineIn", ease::sineIn},     {"sineOut", ease::sineOut},     {"sineInOut", ease::sineInOut},
    {"quadIn", ease::quadIn},     {"quadOut", ease::quadOut},     {"quadInOut", ease::quadInOut},
    {"cubicIn", ease::cubicIn},   {"cubicOut", ease::cubicOut},   {"cubicInOut", ease::cubicInOut},
    {"expoIn", ease::expoIn},     {"expoOut", ease::expoOut},     {"expoInOut", ease::expoInOut},
    {"backIn", ease::backIn},     {"backOut", ease::backOut},     {"backInOut", ease::backInOut},
    {"bounceOut", ease::bounceOut}, {"elasticOut", [](float t) { return ease::elasticOut()(t); }},
};
// clang-format on

[[noreturn]] void reject(const char* what, std::string_view name) {
    // `reject("bone", "arm")` reads: no bone "arm".
    throw std::runtime_error(std::string("no ") + what + " \"" + std::string(name) + '"');
}

// Searches the rows in order and returns a copy of the value; the array reference lets the
// compiler deduce the table's length. A name without a row does not return.
template <class T, size_t N>
T lookUp(const Named<T> (&table)[N], const char* what, std::string_view name) {
    const auto row = std::ranges::find(table, name, &Named<T>::first);
    if (row == std::end(table)) reject(what, name);
    return row->second;
}

// Turns the "not found" index into an exception, so that callers can store the result unchecked.
// It sees only the bones read so far.
int requireBone(const SkeletonData& data, const std::string& name) {
    const int bone = data.findBone(name);
    if (bone == SkeletonData::kNone) reject("bone", name);
    return bone;
}

int requireSlot(const SkeletonData& data, const std::string& name) {
    const int slot = data.findSlot(name);
    if (slot == SkeletonData::kNone) reject("slot", name);
    return slot;
}

// Takes the four numbers in order as the arguments of `Rect` and rejects a list of another length.
// `key` also ends up in the message, so for a region the message carries the region's own name.
Rect readRect(const Json& json, const char* what, const std::string& key) {
    const auto numbers = opt<std::vector<float>>(json, key);
    if (numbers.size() != 4) reject(what, key);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void readBone(const Json& json, SkeletonData& data) {
    const auto parent = opt<std::string>(json, "parent");
    // The parent is looked up before the new bone is appended. A parent must therefore come
    // earlier in the document than its children, and no bone can be its own parent.
    data.bones.push_back(
        {opt<std::string>(json, "name"), parent.empty() ? SkeletonData::kNone : requireBone(data, parent)});
    // Grows in step with `data.bones`, so that one index finds a bone in both lists.
    Bone& rest = data.restPose.bones.emplace_back();
    for (const auto& [key, property] : kBoneProperties) readField(json, key, rest.*property);
}

void readSlot(const Json& json, const Json& regions, SkeletonData& data) {
    SkeletonData::Slot& slot = data.slots.emplace_back();
    slot.name = opt<std::string>(json, "name");
    // Unlike a bone, which may have no parent, a slot must name a bone that exists.
    slot.bone = requireBone(data, opt<std::string>(json, "bone"));
    slot.additive = opt<bool>(json, "additive");
    for (const auto& [skin, attachments] : optObject(json, "skins").items()) {
        for (const auto& [name, attachment] : attachments.items()) {
            // Skin first, then attachment name. The box is the attachment's own, while the region
            // is looked up by name in the atlas, so several attachments can share one.
            slot.skins[skin][name] = {readRect(attachment, "rectangle", "box"),
                                      readRect(regions, "region", opt<std::string>(attachment, "region"))};
        }
    }

    Slot& rest = data.restPose.slots.emplace_back();
    rest.attachment = opt<std::string>(json, "shows");
    for (const auto& [key, property] : kSlotProperties) readField(json, key, rest.*property);
}

std::vector<SkeletonAnimation::Key> readKeys(const Json& curve) {
    std::vector<SkeletonAnimation::Key> keys;
    for (const Json& key : optArray(curve, "keys")) {
        // A key is an array of time, value and ease: [0.5, 10, "sineIn"] stands at 0.5 with the
        // value 10. Where `tryGet` yields nothing, 0, 0 and "linear" step in, but an ease name
        // missing from the table is rejected.
        keys.push_back({tryGet<float>(element(key, 0)).value_or(0), tryGet<float>(element(key, 1)).value_or(0),
                        lookUp(kEases, "ease", tryGet<std::string>(element(key, 2)).value_or("linear"))});
    }
    // Each curve that gets into the data thus has at least one key.
    if (keys.empty()) reject("keys for", opt<std::string>(curve, "property"));
    // The sort is stable, so keys of equal time keep the order of the document.
    std::ranges::stable_sort(keys, {}, &SkeletonAnimation::Key::time);
    return keys;
}

SkeletonAnimation readAnimation(const std::string& name, const Json& json, const SkeletonData& data) {
    SkeletonAnimation animation;
    animation.name = name;
    animation.duration = std::max(opt<float>(json, "duration"), 0.0f);
    for (const Json& curve : optArray(json, "curves")) {
        const auto property = opt<std::string>(curve, "property");
        // A curve with a "bone" is a bone curve even if it names a slot too. The choice also picks
        // the property table: "red" on a bone is rejected, as is "x" on a slot.
        if (const auto bone = tryGet<std::string>(curve, "bone")) {
            animation.boneCurves.push_back(
                {requireBone(data, *bone), lookUp(kBoneProperties, "bone property", property), readKeys(curve)});
        } else {
            animation.slotCurves.push_back({requireSlot(data, opt<std::string>(curve, "slot")),
                                            lookUp(kSlotProperties, "slot property", property), readKeys(curve)});
        }
    }
    for (const Json& swap : optArray(json, "swaps")) {
        animation.swaps.push_back({opt<float>(swap, "time"), requireSlot(data, opt<std::string>(swap, "slot")),
                                   opt<std::string>(swap, "shows")});
    }
    for (const Json& event : optArray(json, "events")) {
        // An event beyond the end is moved onto it: with a duration of 2, one at 2.5 fires at 2.
        animation.events.push_back({opt<std::string>(event, "name"), opt<int>(event, "value"),
                                    std::min(opt<float>(event, "time"), animation.duration)});
    }
    std::ranges::stable_sort(animation.swaps, {}, &SkeletonAnimation::Swap::time);
    // Sorted after the clamping above: with a duration of 2, events written at 3 and then 2.5 both
    // land on 2 and keep that order.
    std::ranges::stable_sort(animation.events, {}, &SkeletonEvent::time);
    return animation;
}

}  // namespace

SkeletonData readSkeleton(const Json& skeleton, const Json& atlas) {
    SkeletonData data;
    data.picture = opt<std::string>(atlas, "picture");
    for (const Json& bone : optArray(skeleton, "bones")) readBone(bone, data);
    for (const Json& slot : optArray(skeleton, "slots")) readSlot(slot, member(atlas, "regions"), data);
    for (const auto& [name, animation] : optObject(skeleton, "animations").items()) {
        data.animations.push_back(readAnimation(name, animation, data));
    }
    return data;
}

}  // namespace engine
