/*
 * Keeps a record of each play in a fixed set of voices and passes the requests on to a sound
 * device when there is one. A voice has the same index here and in the device, so each record
 * describes the device's voice of that number. Callers hold ids, which are looked up among the
 * busy voices before anything is done, so an id whose play is over is ignored. Without a device
 * the records alone decide what counts as playing.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Immortal.h"
#include "engine/core/Missing.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kNoVoice = -1;

/// The file's full path; empty, and reported, when it is missing.
std::string locate(const std::string& path) {
    std::string fullPath = files::fullPath(path);
    if (fullPath.empty()) reportMissing(path);
    return fullPath;
}

}  // namespace

AudioEngine& AudioEngine::get() {
    static Immortal<AudioEngine> instance;
    return *instance;
}

AudioEngine::AudioEngine() = default;
AudioEngine::~AudioEngine() = default;

bool AudioEngine::openDevice() {
    if (_device) return true;
    _device = AudioDevice::open(kVoiceCount);
    if (!_device) return false;
    // Taken out of the member only once the device is open, so a failed attempt keeps the list for
    // the next one.
    for (const std::string& fullPath : std::exchange(_silentPreloads, {})) _device->preload(fullPath);
    for (int voice = 0; voice < kVoiceCount; ++voice) {
        const Voice& play = _voices[voice];
        // One-shots are skipped without clearing their records: isBusy() now asks the device,
        // which plays nothing there, so they count as ended.
        if (play.id == kNoAudio || !play.loop) continue;
        _device->start(voice, play.fullPath, true, play.volume);
        // Must follow start(), which resets the voice in the device, its pause included.
        if (play.paused) _device->setPaused(voice, true);
    }
    return true;
}

void AudioEngine::closeDevice() {
    stopAll();
    _device.reset();
}

void AudioEngine::preload(const std::string& path) {
    const std::string fullPath = locate(path);
    if (fullPath.empty()) return;
    if (_device) {
        _device->preload(fullPath);
    } else if (std::ranges::find(_silentPreloads, fullPath) == _silentPreloads.end()) {
        _silentPreloads.push_back(fullPath);
    }
}

AudioId AudioEngine::play(const std::string& path, bool loop, float volume) {
    const std::string fullPath = locate(path);
    const int voice = chooseVoice();
    if (fullPath.empty() || voice == kNoVoice) return kNoAudio;
    // Replaces the whole record, so a play that had to give way is no longer found by its id. The
    // device's start() stops its sound.
    _voices[voice] = {.id = _nextId++, .path = path, .fullPath = fullPath, .loop = loop, .volume = volume};
    if (_device) _device->start(voice, fullPath, loop, volume);
    return _voices[voice].id;
}

void AudioEngine::stop(AudioId id) {
    const int voice = findVoice(id);
    if (voice == kNoVoice) return;
    _voices[voice] = {};
    if (_device) _device->stop(voice);
}

void AudioEngine::pause(AudioId id) {
    setPaused(id, true);
}

void AudioEngine::resume(AudioId id) {
    setPaused(id, false);
}

void AudioEngine::stopAll() {
    // Unused voices need no check: they hold kNoAudio, and findVoice() finds no busy voice with
    // that id.
    for (const Voice& voice : _voices) stop(voice.id);
}

void AudioEngine::pauseAll() {
    for (const Voice& voice : _voices) pause(voice.id);
}

void AudioEngine::resumeAll() {
    for (const Voice& voice : _voices) resume(voice.id);
}

AudioState AudioEngine::getState(AudioId id) const {
    const int voice = findVoice(id);
    if (voice == kNoVoice) return AudioState::kStopped;
    return _voices[voice].paused ? AudioState::kPaused : AudioState::kPlaying;
}

AudioId AudioEngine::findPlay(const std::string& path) const {
    AudioId newest = kNoAudio;
    for (int voice = 0; voice < kVoiceCount; ++voice) {
        // Compares the path as it was given to play(), not the full path. Ids grow with each play
        // and kNoAudio is below them all, so the highest is the newest.
        if (_voices[voice].path == path && isBusy(voice)) newest = std::max(newest, _voices[voice].id);
    }
    return newest;
}

bool AudioEngine::isBusy(int voice) const {
    // A one-shot that ends by itself leaves its record behind; it is the device's answer that
    // frees the voice.
    return _voices[voice].id != kNoAudio && (!_device || _device->isBusy(voice));
}

int AudioEngine::findVoice(AudioId id) const {
    for (int voice = 0; voice < kVoiceCount; ++voice) {
        if (_voices[voice].id == id && isBusy(voice)) return voice;
    }
    return kNoVoice;
}

// With no voice free, the oldest one-shot gives way, as it is the nearest to its end. One that is paused goes last.
int AudioEngine::chooseVoice() const {
    // Compares the pause first and the id second. Among one-shots with ids 3, paused, and 7 and 9,
    // playing, 7 gives way.
    const auto claimOf = [this](int voice) { return std::tie(_voices[voice].paused, _voices[voice].id); };
    int weakest = kNoVoice;
    for (int voice = 0; voice < kVoiceCount; ++voice) {
        if (!isBusy(voice)) return voice;
        if (!_voices[voice].loop && (weakest == kNoVoice || claimOf(voice) < claimOf(weakest))) weakest = voice;
    }
    return weakest;
}

void AudioEngine::setPaused(AudioId id, bool paused) {
    const int voice = findVoice(id);
    if (voice == kNoVoice) return;
    // Recorded here as well as in the device, so that getState() can answer and openDevice() can
    // restore the pause.
    _voices[voice].paused = paused;
    if (_device) _device->setPaused(voice, paused);
}

}  // namespace engine
