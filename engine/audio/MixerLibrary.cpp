/*
 * Fills the table of mixer function pointers while the program runs, looking up each symbol by its
 * exported C name in a library opened by file name. The result of `load` is the library's own
 * verdict once all the lookups are done.
 */
#include "engine/audio/MixerLibrary.h"

namespace engine {

bool MixerLibrary::load() {
    SharedLibrary library("libSDL2_mixer-2.0.so.0", "the game plays without sound");
    library.find(init, "Mix_Init");
    library.find(quit, "Mix_Quit");
    library.find(openAudio, "Mix_OpenAudio");
    library.find(closeAudio, "Mix_CloseAudio");
    library.find(allocateChannels, "Mix_AllocateChannels");
    library.find(loadWavRw, "Mix_LoadWAV_RW");
    library.find(freeChunk, "Mix_FreeChunk");
    library.find(loadMus, "Mix_LoadMUS");
    library.find(freeMusic, "Mix_FreeMusic");
    library.find(playChannel, "Mix_PlayChannel");
    library.find(haltChannel, "Mix_HaltChannel");
    library.find(volume, "Mix_Volume");
    // `Mix_Pause` and `Mix_Resume` share one signature, so the field types cannot reveal a swapped
    // name here.
    library.find(pause, "Mix_Pause");
    library.find(resume, "Mix_Resume");
    library.find(playing, "Mix_Playing");
    library.find(playMusic, "Mix_PlayMusic");
    library.find(volumeMusic, "Mix_VolumeMusic");
    library.find(pauseMusic, "Mix_PauseMusic");
    library.find(resumeMusic, "Mix_ResumeMusic");
    return library.isWhole();
}

}  // namespace engine
