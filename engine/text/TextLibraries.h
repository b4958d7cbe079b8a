#pragma once

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/core/SharedLibrary.h"

// The functions that text uses, by library.
// clang-format off
#define TRUNDLE_FREETYPE_FUNCTIONS(FUNCTION) \
    FUNCTION(FT_Done_Face) \
    FUNCTION(FT_Done_Glyph) \
    FUNCTION(FT_Get_Glyph) \
    FUNCTION(FT_Glyph_StrokeBorder) \
    FUNCTION(FT_Glyph_To_Bitmap) \
    FUNCTION(FT_Init_FreeType) \
    FUNCTION(FT_Load_Glyph) \
    FUNCTION(FT_New_Face) \
    FUNCTION(FT_Set_Char_Size) \
    FUNCTION(FT_Stroker_Done) \
    FUNCTION(FT_Stroker_New) \
    FUNCTION(FT_Stroker_Set)
#define TRUNDLE_HARFBUZZ_FUNCTIONS(FUNCTION) \
    FUNCTION(hb_blob_create_from_file) \
    FUNCTION(hb_blob_destroy) \
    FUNCTION(hb_buffer_add) \
    FUNCTION(hb_buffer_clear_contents) \
    FUNCTION(hb_buffer_create) \
    FUNCTION(hb_buffer_destroy) \
    FUNCTION(hb_buffer_get_glyph_infos) \
    FUNCTION(hb_buffer_get_glyph_positions) \
    FUNCTION(hb_buffer_guess_segment_properties) \
    FUNCTION(hb_buffer_set_content_type) \
    FUNCTION(hb_buffer_set_direction) \
    FUNCTION(hb_buffer_set_language) \
    FUNCTION(hb_face_create) \
    FUNCTION(hb_face_destroy) \
    FUNCTION(hb_face_get_glyph_count) \
    FUNCTION(hb_face_get_upem) \
    FUNCTION(hb_font_create) \
    FUNCTION(hb_font_destroy) \
    FUNCTION(hb_font_get_extents_for_direction) \
    FUNCTION(hb_font_get_face) \
    FUNCTION(hb_font_get_nominal_glyph) \
    FUNCTION(hb_language_from_string) \
    FUNCTION(hb_shape) \
    FUNCTION(hb_style_get_value)
#define TRUNDLE_FONTCONFIG_FUNCTIONS(FUNCTION) \
    FUNCTION(FcCharSetHasChar) \
    FUNCTION(FcConfigDestroy) \
    FUNCTION(FcConfigSubstitute) \
    FUNCTION(FcDefaultSubstitute) \
    FUNCTION(FcFontSetDestroy) \
    FUNCTION(FcFontSort) \
    FUNCTION(FcInitLoadConfigAndFonts) \
    FUNCTION(FcPatternAddInteger) \
    FUNCTION(FcPatternAddString) \
    FUNCTION(FcPatternCreate) \
    FUNCTION(FcPatternDestroy) \
    FUNCTION(FcPatternGetBool) \
    FUNCTION(FcPatternGetCharSet) \
    FUNCTION(FcPatternGetInteger) \
    FUNCTION(FcPatternGetString)
// clang-format on

namespace engine {

/// The font rasteriser's, the shaper's and the system font list's functions, each under its own name. They are opened
/// by the launch's own thread rather than with the program: the libraries that they bring would be among those in
/// which every symbol of the graphics driver is looked up as it loads, which the first frame waits for.
struct TextLibraries : LoadedTable<TextLibraries> {
#define TRUNDLE_DECLARE(name) decltype(&::name) name = nullptr;
    TRUNDLE_FREETYPE_FUNCTIONS(TRUNDLE_DECLARE)
    TRUNDLE_HARFBUZZ_FUNCTIONS(TRUNDLE_DECLARE)
    TRUNDLE_FONTCONFIG_FUNCTIONS(TRUNDLE_DECLARE)
#undef TRUNDLE_DECLARE

private:
    friend LoadedTable;
    bool load();
};

}  // namespace engine
