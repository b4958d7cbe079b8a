#include "engine/render/ImageLibrary.h"

#include "engine/core/SharedLibrary.h"

namespace engine {
namespace {

const ImageLibrary* load() {
    static ImageLibrary functions;
    SharedLibrary library("libSDL2_image-2.0.so.0", "no picture can be shown or saved");
    library.find(functions.loadRw, "IMG_Load_RW");
    library.find(functions.savePngRw, "IMG_SavePNG_RW");
    library.find(functions.saveJpgRw, "IMG_SaveJPG_RW");
    return library.isWhole() ? &functions : nullptr;
}

}  // namespace

const ImageLibrary* ImageLibrary::get() {
    static const ImageLibrary* const library = load();
    return library;
}

}  // namespace engine
