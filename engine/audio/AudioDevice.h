#pragma once

#include <SDL_mixer.h>

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/io/TaskQueue.h"

namespace engine {

/// The sound output behind AudioEngine: numbered voices that each play one file. Files are decoded whole in
/// the background, and the short ones kept; a long loop is decoded by the mixer's thread as it plays.
class AudioDevice : public std::enable_shared_from_this<AudioDevice> {
public:
    /// Null when there is no output.
    static std::shared_ptr<AudioDevice> open(int voiceCount);

    explicit AudioDevice(int voiceCount);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    void preload(const std::string& fullPath);
    void start(int voice, const std::string& fullPath, bool loop, float volume);
    void stop(int voice);
    void setPaused(int voice, bool paused);
    /// True from start() until the sound's end, also while paused or still being decoded.
    bool isBusy(int voice) const;

private:
    struct Clip {
        std::shared_ptr<Mix_Chunk> samples;  ///< Null while decoding, and for good when the file is damaged.
        bool decoded = false;
    };
    struct Voice {
        std::shared_ptr<Clip> awaited;  ///< The clip to start as soon as it is decoded.
        std::shared_ptr<Clip> started;
        bool loop = false;
        bool paused = false;
        float volume = 1;
    };

    std::shared_ptr<Clip> load(const std::string& fullPath);
    void preloadNext();
    bool startStream(int voice, const std::string& fullPath, float volume);
    void startDecodedVoices();

    std::unordered_map<std::string, std::weak_ptr<Clip>> _clips;
    std::vector<std::shared_ptr<Clip>> _kept;
    std::deque<std::string> _toPreload;
    std::vector<Voice> _voices;
    std::shared_ptr<Mix_Music> _stream;
    int _streamVoice = -1;
    TaskQueue _decoder;
};

}  // namespace engine
