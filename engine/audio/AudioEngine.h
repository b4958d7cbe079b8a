#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioDevice;

/// Names one play of a sound. Ids are never reused, so one whose play has ended is harmless everywhere.
using AudioId = int;
inline constexpr AudioId kNoAudio = -1;

enum class AudioState { kStopped, kPlaying, kPaused };

/// Plays sound files. Until openDevice() succeeds it keeps the same books in silence; a silent play has no length,
/// and lasts until it is stopped or newer plays need its voice. Main thread only.
///
/// A device opened late is given what was asked for in silence that still makes sense: the files that were preloaded,
/// and the loops that are still on, with their volume and pause. One-shots asked for in silence have had their moment
/// and end there.
class AudioEngine {
public:
    static AudioEngine& get();

    AudioEngine();
    ~AudioEngine();

    /// False, and silence from then on, when the machine has no sound output. May come after the first plays.
    bool openDevice();
    /// Stops everything, and waits for the sounds that are still being decoded.
    void closeDevice();

    /// Decodes the file in the background, so that its first play starts at once.
    void preload(const std::string& path);
    /// Volume is 0 to 1. Answers kNoAudio when the file is missing or every voice holds a loop.
    AudioId play(const std::string& path, bool loop = false, float volume = 1);

    void stop(AudioId id);
    void pause(AudioId id);
    void resume(AudioId id);
    void stopAll();
    void pauseAll();
    /// Resumes every paused play, however it came to be paused.
    void resumeAll();

    AudioState getState(AudioId id) const;
    /// The newest play of that file that has not ended, or kNoAudio.
    AudioId findPlay(const std::string& path) const;

private:
    static constexpr int kVoiceCount = 32;

    struct Voice {
        AudioId id = kNoAudio;
        std::string path;
        std::string fullPath;
        bool loop = false;
        bool paused = false;
        float volume = 1;
    };

    bool isBusy(int voice) const;
    int findVoice(AudioId id) const;
    int chooseVoice() const;
    void setPaused(AudioId id, bool paused);

    std::shared_ptr<AudioDevice> _device;
    std::array<Voice, kVoiceCount> _voices;
    AudioId _nextId = 0;
    std::vector<std::string> _silentPreloads;  ///< Full paths, for the device when it opens.
};

}  // namespace engine
