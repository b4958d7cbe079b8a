/*
 * Fills the function table by opening FreeType, HarfBuzz and fontconfig in turn and looking up
 * each listed name, so text counts as loaded only with all three whole.
 */
#include "engine/text/TextLibraries.h"

namespace engine {

bool TextLibraries::load() {
#define TRUNDLE_FIND(name) library.find(name, #name);
    const auto open = [](const char* soname, auto findAll) {
        SharedLibrary library(soname, "no text can be drawn");
        findAll(library);
        return library.isWhole();
    };
    const bool freeType =
        open("libfreetype.so.6", [this](SharedLibrary& library) { TRUNDLE_FREETYPE_FUNCTIONS(TRUNDLE_FIND) });
    const bool harfBuzz =
        open("libharfbuzz.so.0", [this](SharedLibrary& library) { TRUNDLE_HARFBUZZ_FUNCTIONS(TRUNDLE_FIND) });
    const bool fontconfig =
        open("libfontconfig.so.1", [this](SharedLibrary& library) { TRUNDLE_FONTCONFIG_FUNCTIONS(TRUNDLE_FIND) });
#undef TRUNDLE_FIND
    // Combined only here, so that a failure in one still lets the others be tried.
    return freeType && harfBuzz && fontconfig;
}

}  // namespace engine
