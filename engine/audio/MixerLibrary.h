#pragma once

#include <SDL_mixer.h>

#include "engine/core/SharedLibrary.h"

namespace engine {

/// The sound mixer's functions that the device uses. The library is loaded when the device opens rather than with the
/// program, which would make the first frame wait for it and the many decoders that it brings.
struct MixerLibrary : LoadedTable<MixerLibrary> {
    decltype(&Mix_Init) init = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWavRw = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_LoadMUS) loadMus = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_Resume) resume = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_PlayMusic) playMusic = nullptr;
    decltype(&Mix_VolumeMusic) volumeMusic = nullptr;
    decltype(&Mix_PauseMusic) pauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) resumeMusic = nullptr;

private:
    friend LoadedTable;
    bool load();
};

/// The loaded library, for code that only runs once the device is open.
inline const MixerLibrary& mixer() {
    return *MixerLibrary::get();
}

}  // namespace engine
