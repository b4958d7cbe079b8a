#pragma once

#include <SDL_image.h>

#include "engine/core/SharedLibrary.h"

namespace engine {

/// The picture codecs' functions that Image uses. The library is loaded by the first picture decoded or saved rather
/// than with the program, which would make the launch wait for it and the many codecs that it brings.
struct ImageLibrary : LoadedTable<ImageLibrary> {
    decltype(&IMG_Load_RW) loadRw = nullptr;
    decltype(&IMG_SavePNG_RW) savePngRw = nullptr;
    decltype(&IMG_SaveJPG_RW) saveJpgRw = nullptr;

private:
    friend LoadedTable;
    bool load();
};

}  // namespace engine
