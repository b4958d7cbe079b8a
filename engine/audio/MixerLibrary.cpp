#include "engine/audio/MixerLibrary.h"

#include "engine/core/SharedLibrary.h"

namespace engine {
namespace {

const MixerLibrary* load() {
    static MixerLibrary functions;
    SharedLibrary library("libSDL2_mixer-2.0.so.0", "the game plays without sound");
    library.find(functions.init, "Mix_Init");
    library.find(functions.quit, "Mix_Quit");
    library.find(functions.openAudio, "Mix_OpenAudio");
    library.find(functions.closeAudio, "Mix_CloseAudio");
    library.find(functions.allocateChannels, "Mix_AllocateChannels");
    library.find(functions.loadWavRw, "Mix_LoadWAV_RW");
    library.find(functions.freeChunk, "Mix_FreeChunk");
    library.find(functions.loadMus, "Mix_LoadMUS");
    library.find(functions.freeMusic, "Mix_FreeMusic");
    library.find(functions.playChannel, "Mix_PlayChannel");
    library.find(functions.haltChannel, "Mix_HaltChannel");
    library.find(functions.volume, "Mix_Volume");
    library.find(functions.pause, "Mix_Pause");
    library.find(functions.resume, "Mix_Resume");
    library.find(functions.playing, "Mix_Playing");
    library.find(functions.playMusic, "Mix_PlayMusic");
    library.find(functions.volumeMusic, "Mix_VolumeMusic");
    library.find(functions.pauseMusic, "Mix_PauseMusic");
    library.find(functions.resumeMusic, "Mix_ResumeMusic");
    return library.isWhole() ? &functions : nullptr;
}

}  // namespace

const MixerLibrary* MixerLibrary::get() {
    static const MixerLibrary* const library = load();
    return library;
}

}  // namespace engine
