/*
 * Opens SDL_image at run time and fills the function pointers through which pictures are decoded
 * and saved.
 */
#include "engine/render/ImageLibrary.h"

namespace engine {

bool ImageLibrary::load() {
    SharedLibrary library("libSDL2_image-2.0.so.0", "no picture can be shown or saved");
    library.find(loadRw, "IMG_Load_RW");
    library.find(savePngRw, "IMG_SavePNG_RW");
    library.find(saveJpgRw, "IMG_SaveJPG_RW");
    return library.isWhole();
}

}  // namespace engine
