/*
 * Plays animations on numbered tracks and draws the skeleton. update() only moves the tracks'
 * clocks and calls the listeners; no pose is kept. computePose() builds one whenever it is needed,
 * and placeBones() turns it into transforms for drawing and for bone positions. Listeners may
 * change the tracks in the middle of an update, so each play carries a serial by which advance()
 * can tell whether it is still the current one.
 */
#include "engine/effects/SkeletonNode.h"

#include "engine/core/Missing.h"
#include "engine/effects/EffectColor.h"
#include "engine/effects/SkeletonData.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// Sums of frame times fall a hair short of round moments.
constexpr float kTimeSlack = 1e-4f;

// A bone with all its ancestors' transforms and opacities multiplied in. A default-made one serves
// as the parent of a root.
struct PlacedBone {
    Affine toSkeleton;
    float opacity = 1;
};

std::vector<PlacedBone> placeBones(const SkeletonData& data, const SkeletonPose& pose) {
    std::vector<PlacedBone> placed;
    placed.reserve(pose.bones.size());
    // One pass is enough, because a parent comes earlier in the list than its children and is
    // already placed.
    for (size_t index = 0; index < pose.bones.size(); ++index) {
        const int parentIndex = data.bones[index].parent;
        const PlacedBone parent = parentIndex == SkeletonData::kNone ? PlacedBone() : placed[parentIndex];
        const SkeletonPose::Bone& bone = pose.bones[index];
        // Clamped at each bone, so a value above 1 cannot make up for a faint parent: 0.5 above 2
        // gives 0.5, not 1.
        placed.push_back({parent.toSkeleton * bone.toParent(), parent.opacity * std::clamp(bone.opacity, 0.0f, 1.0f)});
    }
    return placed;
}

}  // namespace

SkeletonNode* SkeletonNode::create(const std::string& skeletonFile, const std::string& atlasFile) {
    return engine::create<SkeletonNode>(skeletonFile, atlasFile);
}

bool SkeletonNode::init(const std::string& skeletonFile, const std::string& atlasFile) {
    _skeletonFile = skeletonFile;
    _data = SkeletonData::load(skeletonFile, atlasFile);
    if (!_data) return false;
    // The node's own copy, since the data is shared with other nodes. It has one entry per slot,
    // in the same order, so one index fits both.
    for (const SkeletonPose::Slot& slot : _data->restPose.slots) _attachments.push_back(slot.attachment);
    _texture = TextureCache::get().addImage(_data->picture);
    if (_texture) _texture->keepEveryLevel();  // Bones and particles are often drawn larger than their pictures.
    return _texture != nullptr;
}

const std::string& SkeletonNode::getTextureFile() const {
    return _data->picture;
}

// Animations

bool SkeletonNode::setAnimation(int track, const std::string& name, bool loop) {
    const SkeletonAnimation* animation = _data->findAnimation(name);
    if (!animation) {
        reportMissing(_skeletonFile + "#" + name);
        return false;
    }
    // Starts from time 0 under a new serial, even when the same animation already plays. The
    // pointer stays good because _data keeps the skeleton alive.
    _tracks[track] = {.animation = animation, .loop = loop, .serial = ++_lastSerial};
    return true;
}

void SkeletonNode::clearTracks() {
    _tracks.clear();
}

std::string SkeletonNode::getAnimation(int track) const {
    return _tracks.contains(track) ? _tracks.at(track).animation->name : std::string();
}

std::vector<std::string> SkeletonNode::getAnimationNames() const {
    std::vector<std::string> names;
    for (const SkeletonAnimation& animation : _data->animations) names.push_back(animation.name);
    return names;
}

float SkeletonNode::getAnimationDuration(const std::string& name) const {
    const SkeletonAnimation* animation = _data->findAnimation(name);
    return animation ? animation->duration : 0;
}

void SkeletonNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonNode::update(float seconds) {
    if (_timeScale <= 0) return;
    // What a listener starts during this frame waits for the next.
    const unsigned newestBefore = _lastSerial;
    for (auto track = _tracks.begin(); track != _tracks.end();) {
        const int index = track->first;
        if (track->second.serial <= newestBefore && !track->second.finished) advance(index, seconds * _timeScale);
        // A listener may have erased this track or others, which would spoil a kept iterator, so
        // the next track is looked up by number.
        track = _tracks.upper_bound(index);
    }
}

SkeletonNode::Track* SkeletonNode::findPlay(int trackIndex, unsigned serial) {
    const auto track = _tracks.find(trackIndex);
    return track != _tracks.end() && track->second.serial == serial ? &track->second : nullptr;
}

// Fires in order what the step passes: events, the end of the pass, then for a loop the events of
// the next pass. With a duration of 1, a step of 0.3 from 0.9 reaches 1.2, completes once and goes
// on from 0.2; a long step can complete several passes.
void SkeletonNode::advance(int trackIndex, float seconds) {
    Track* track = &_tracks.at(trackIndex);
    const unsigned serial = track->serial;
    const SkeletonAnimation& animation = *track->animation;
    const bool wasRunning = isRunning();
    // Must be asked after every listener, before the track is touched again: it looks the entry up
    // anew, as the old pointer may dangle. It also ends the step when the node has entered or left
    // the running scene.
    const auto stillPlays = [&] {
        track = findPlay(trackIndex, serial);
        return track && isRunning() == wasRunning;
    };

    track->time += seconds;
    while (true) {
        while (track->nextEvent < animation.events.size() &&
               animation.events[track->nextEvent].time <= track->time + kTimeSlack) {
            // The index moves on before the listener runs, so the track is already past this event
            // during the call.
            const SkeletonEvent& event = animation.events[track->nextEvent++];
            // Called through a copy, since a listener may replace itself while it runs.
            if (const EventListener listener = _onEvent) listener(trackIndex, event);
            if (!stillPlays()) return;
        }
        // Events at the very end have been sent by now, so they come before the completion.
        if (track->time + kTimeSlack < animation.duration) return;

        // A loop with next to no length ends after one pass; taking its duration off the time
        // would make no headway, and this loop would hardly end, or never.
        track->finished = !track->loop || animation.duration <= kTimeSlack;
        // A pass completed by the slack leaves the time a hair below 0, which computePose() makes
        // up for by adding the same slack.
        track->time = track->finished ? animation.duration : track->time - animation.duration;
        track->nextEvent = 0;
        if (const CompleteListener listener = _onComplete) listener(trackIndex, animation.name);
        if (!stillPlays() || track->finished) return;
    }
}

// Skins and attachments

bool SkeletonNode::setSkin(const std::string& name) {
    // One slot that has the skin is enough, as the others fall back to the default skin.
    const bool known = std::ranges::any_of(_data->slots, [&](const auto& slot) { return slot.skins.contains(name); });
    if (known) {
        _skin = name;
    } else {
        reportMissing(_skeletonFile + "#" + name);
    }
    return known;
}

bool SkeletonNode::setAttachment(const std::string& slot, const std::string& attachment) {
    const int index = _data->findSlot(slot);
    // The slot is checked first, as kNone must not be used as an index. The attachment is checked
    // only against the present skin; after a change of skin, draw() passes over a slot whose
    // attachment is not found.
    if (index == SkeletonData::kNone ||
        !(attachment.empty() || _data->slots[index].findAttachment(_skin, attachment))) {
        reportMissing(_skeletonFile + "#" + slot + "/" + attachment);
        return false;
    }
    _attachments[index] = attachment;
    return true;
}

std::string SkeletonNode::getAttachment(const std::string& slot) const {
    const int index = _data->findSlot(slot);
    // Taken from the full pose, since an animation's swap may override the choice in _attachments.
    return index == SkeletonData::kNone ? std::string() : computePose().slots[index].attachment;
}

// The pose

SkeletonPose SkeletonNode::computePose() const {
    SkeletonPose pose = _data->restPose;
    for (size_t index = 0; index < _attachments.size(); ++index) pose.slots[index].attachment = _attachments[index];
    // The map runs from the lowest track to the highest, so higher ones overwrite lower ones, and
    // all overwrite the rest pose and the chosen attachments. The slack lets a swap take effect in
    // the same frame as an event of that time.
    for (const auto& [index, track] : _tracks) track.animation->apply(track.time + kTimeSlack, pose);
    return pose;
}

Vec2 SkeletonNode::getBonePosition(const std::string& bone) const {
    const int index = _data->findBone(bone);
    return index == SkeletonData::kNone ? Vec2() : placeBones(*_data, computePose())[index].toSkeleton.apply(Vec2());
}

void SkeletonNode::draw(Renderer& renderer, const Affine& toWorld) {
    renderer.mayDraw(_texture);
    const SkeletonPose pose = computePose();
    const std::vector<PlacedBone> bones = placeBones(*_data, pose);
    // One paint serves additive slots too, as toVertexColor() puts the difference into the vertex
    // colour.
    const Paint paint = Paint::of(*this, _texture);
    // Atlas boxes are in pixels: x 128 in a picture 512 wide becomes 0.25.
    const Affine texelsToUv = Affine::scaling(1.0f / _texture->getPixelsWide(), 1.0f / _texture->getPixelsHigh());

    // The slots' order is the draw order, so later ones cover earlier ones.
    for (size_t index = 0; index < pose.slots.size(); ++index) {
        const SkeletonData::Slot& slot = _data->slots[index];
        const SkeletonPose::Slot& look = pose.slots[index];
        const PlacedBone& bone = bones[slot.bone];
        const Color4F color(look.red, look.green, look.blue, look.alpha * bone.opacity);
        const SkeletonData::Attachment* attachment = slot.findAttachment(_skin, look.attachment);
        if (!attachment || color.a <= 0) continue;
        const Quad quad =
            Quad::make(attachment->box, texelsToUv.apply(attachment->texels), toVertexColor(color, slot.additive));
        // The quad stays in the bone's space; the product takes it to the skeleton first and then
        // to the world.
        renderer.drawQuad(paint, quad, toWorld * bone.toSkeleton);
    }
}

}  // namespace engine
