#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/MixerLibrary.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;  // 23 ms: late enough never to run dry, soon enough for a click.
constexpr int kForever = -1;
/// About ten seconds of MP3. Decoding more in one go would hold the mixer's lock for an audible moment.
constexpr int64_t kLargestClipBytes = 160 * 1024;
/// About a second. Samples take twenty times the room of their file, and a jingle can wait the frame that it takes to
/// decode it again, where a click cannot.
constexpr int64_t kLargestKeptBytes = 10 * 1024;

int toMixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

std::shared_ptr<Mix_Chunk> decode(const std::string& fullPath) {
    // Closed here, because the mixer forgets to when it gives up on a very short file.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(fullPath.c_str(), "rb"), SDL_RWclose);
    Mix_Chunk* samples = mixer().loadWavRw(file.get(), SDL_FALSE);
    if (!samples) log::error("Cannot decode %s: %s", fullPath.c_str(), SDL_GetError());
    SDL_TLSCleanup();  // SDL frees the error text only of threads that it has started itself.
    return {samples, mixer().freeChunk};
}

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::open(int voiceCount) {
    if (!MixerLibrary::get()) return nullptr;  // Logged.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        mixer().init(MIX_INIT_MP3);
        if (mixer().openAudio(kSampleRate, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) == 0) {
            return std::make_shared<AudioDevice>(voiceCount);
        }
        mixer().quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    log::info("Playing without sound: %s", SDL_GetError());
    return nullptr;
}

AudioDevice::AudioDevice(int voiceCount) : _voices(voiceCount) {
    mixer().allocateChannels(voiceCount);
}

AudioDevice::~AudioDevice() {
    _decoder.drain();
    mixer().haltChannel(-1);
    _stream.reset();
    for (const auto& [path, weak] : _clips) {
        if (const auto clip = weak.lock()) clip->samples.reset();
    }
    mixer().closeAudio();
    mixer().quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::preload(const std::string& fullPath) {
    if (files::size(fullPath) > kLargestKeptBytes) return;
    _toPreload.push_back(fullPath);
    if (_toPreload.size() == 1) preloadNext();
}

/// One a frame, since a hand-back waits for the next: all at once they would compete with the launch.
void AudioDevice::preloadNext() {
    load(_toPreload.front());
    _decoder.post([] {},
                  [weak = weak_from_this()] {
                      const auto device = weak.lock();
                      if (!device) return;
                      device->_toPreload.pop_front();
                      if (!device->_toPreload.empty()) device->preloadNext();
                  });
}

std::shared_ptr<AudioDevice::Clip> AudioDevice::load(const std::string& fullPath) {
    std::shared_ptr<Clip> clip = _clips[fullPath].lock();
    if (clip) return clip;
    _clips[fullPath] = clip = std::make_shared<Clip>();
    if (files::size(fullPath) <= kLargestKeptBytes) _kept.push_back(clip);
    _decoder.post([clip, fullPath] { clip->samples = decode(fullPath); },
                  [clip, weak = weak_from_this()] {
                      clip->decoded = true;
                      if (const auto device = weak.lock()) device->startDecodedVoices();
                  });
    return clip;
}

void AudioDevice::start(int voice, const std::string& fullPath, bool loop, float volume) {
    stop(voice);
    if (loop && files::size(fullPath) > kLargestClipBytes && startStream(voice, fullPath, volume)) return;
    _voices[voice] = {.awaited = load(fullPath), .loop = loop, .volume = volume};
    startDecodedVoices();
}

bool AudioDevice::startStream(int voice, const std::string& fullPath, float volume) {
    if (_stream) return false;  // The mixer has only one.
    Mix_Music* music = mixer().loadMus(fullPath.c_str());
    if (!music) return false;
    _stream = {music, mixer().freeMusic};
    _streamVoice = voice;
    mixer().volumeMusic(toMixerVolume(volume));
    mixer().playMusic(music, kForever);
    return true;
}

void AudioDevice::startDecodedVoices() {
    for (int index = 0; index < std::ssize(_voices); ++index) {
        Voice& voice = _voices[index];
        if (!voice.awaited || !voice.awaited->decoded || voice.paused) continue;
        if (Mix_Chunk* samples = voice.awaited->samples.get()) {
            mixer().volume(index, toMixerVolume(voice.volume));
            mixer().playChannel(index, samples, voice.loop ? kForever : 0);
        }
        voice.started = std::move(voice.awaited);
    }
}

void AudioDevice::stop(int voice) {
    _voices[voice] = {};
    if (voice == _streamVoice) {
        _stream.reset();
        _streamVoice = -1;
    }
    mixer().haltChannel(voice);
}

void AudioDevice::setPaused(int voice, bool paused) {
    _voices[voice].paused = paused;
    if (voice == _streamVoice) return paused ? mixer().pauseMusic() : mixer().resumeMusic();
    if (_voices[voice].awaited) return startDecodedVoices();
    return paused ? mixer().pause(voice) : mixer().resume(voice);
}

bool AudioDevice::isBusy(int voice) const {
    return voice == _streamVoice || _voices[voice].awaited || mixer().playing(voice);
}

}  // namespace engine
