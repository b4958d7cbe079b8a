#pragma once

#include <SDL_image.h>

namespace engine {

/// The picture codecs' functions that Image uses. The library is loaded by the first picture decoded or saved rather
/// than with the program, which would make the launch wait for it and the many codecs that it brings.
struct ImageLibrary {
    /// Loaded by the first call, from whichever thread, while any other caller waits; null from then on when the
    /// library cannot be loaded, which has been logged.
    static const ImageLibrary* get();

    decltype(&IMG_Load_RW) loadRw = nullptr;
    decltype(&IMG_SavePNG_RW) savePngRw = nullptr;
    decltype(&IMG_SaveJPG_RW) saveJpgRw = nullptr;
};

}  // namespace engine
