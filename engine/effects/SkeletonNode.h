#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/effects/SkeletonEvent.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;
struct SkeletonAnimation;
struct SkeletonData;
struct SkeletonPose;

/// Plays a skeleton file (docs/effects.md), with the skeleton's origin at the node's position. Each numbered track
/// plays one animation; where two move the same thing, the higher track wins, and what none moves is in its rest
/// pose. The node's colour and opacity apply to every part.
class SkeletonNode : public Node {
public:
    using CompleteListener = std::function<void(int track, const std::string& animation)>;
    using EventListener = std::function<void(int track, const SkeletonEvent& event)>;

    /// Null when one of the files or the atlas's picture cannot be loaded.
    static SkeletonNode* create(const std::string& skeletonFile, const std::string& atlasFile);

    bool init(const std::string& skeletonFile, const std::string& atlasFile);

    /// Replaces what plays on the track. An animation that does not loop holds its last pose. An unknown name is
    /// reported as missing, changes nothing and answers false.
    bool setAnimation(int track, const std::string& name, bool loop);
    void clearTracks();
    /// The name of the animation on the track; empty when there is none.
    std::string getAnimation(int track) const;
    std::vector<std::string> getAnimationNames() const;
    /// Seconds; 0 for an unknown name.
    float getAnimationDuration(const std::string& name) const;

    /// 1 is the authored speed, 0 freezes.
    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    /// Attachments are looked for in this skin first, then in the default one. False for an unknown name.
    bool setSkin(const std::string& name);
    /// What the slot shows while no animation swaps it; the empty name shows nothing. False for unknown names.
    bool setAttachment(const std::string& slot, const std::string& attachment);
    /// The name of what the slot shows now.
    std::string getAttachment(const std::string& slot) const;
    /// Where the bone is now, in this node's space.
    Vec2 getBonePosition(const std::string& bone) const;

    /// Called at the end of every pass, also of a loop. A listener may remove the node or start another animation.
    void setCompleteListener(CompleteListener listener) { _onComplete = std::move(listener); }
    void setEventListener(EventListener listener) { _onEvent = std::move(listener); }

    /// The atlas's picture, as the texture cache knows it.
    const std::string& getTextureFile() const;

    void onEnter() override;
    void update(float seconds) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Track {
        const SkeletonAnimation* animation = nullptr;
        bool loop = false;
        unsigned serial = 0;  ///< Tells a restarted animation from the play that it replaced.
        float time = 0;
        size_t nextEvent = 0;
        bool finished = false;
    };

    void advance(int trackIndex, float seconds);
    /// Null once a listener has replaced or cleared that play.
    Track* findPlay(int trackIndex, unsigned serial);
    SkeletonPose computePose() const;

    std::shared_ptr<const SkeletonData> _data;
    RefPtr<Texture> _texture;
    std::map<int, Track> _tracks;
    std::vector<std::string> _attachments;  ///< By slot.
    std::string _skeletonFile;
    std::string _skin;
    CompleteListener _onComplete;
    EventListener _onEvent;
    float _timeScale = 1;
    unsigned _lastSerial = 0;
};

}  // namespace engine
