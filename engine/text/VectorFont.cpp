/*
 * Shapes text with HarfBuzz and draws its glyphs with FreeType, both from the same font file.
 * shape() cuts the text into runs by the font that has each character, and that font's shapeRun()
 * appends the glyphs, measured in ems so that one result serves at every size. getImage() comes
 * later, asks the atlas first and rasterises only what is not there. Every library call goes
 * through the loaded table, which open() checks before it makes a font.
 */
#include "engine/text/VectorFont.h"

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLibraries.h"

namespace engine {
namespace {

constexpr float kSemiBoldWeight = 600;

/// Loaded by then: no font is made without it.
const TextLibraries& lib() {
    return *TextLibraries::get();
}

// One library instance, made at the first call and shared by the faces of all these fonts.
FT_Library freeType() {
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        lib().FT_Init_FreeType(&made);
        return made;
    }();
    return library;
}

/// FreeType counts in 64ths of a pixel.
FT_Pos toFixed(float pixels) {
    // For example, 1.5 pixels become 96.
    return std::lround(pixels * 64);
}

// Swaps the glyph for its outer border, `pixels` further out on each side, and frees the old one.
// Without a stroker the glyph stays as it was.
void grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (lib().FT_Stroker_New(freeType(), &stroker) != 0) return;
    lib().FT_Stroker_Set(stroker, toFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    lib().FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    lib().FT_Stroker_Done(stroker);
}

/// Null on failure. Unhinted, so that the shapes fit the advances that layout used.
FT_Glyph rasterize(FT_Face face, const GlyphRequest& request) {
    FT_Glyph glyph = nullptr;
    // Set at every call, as one face serves requests of all sizes. With a resolution of 0 FreeType
    // takes 72 dpi, at which a point is a pixel.
    if (lib().FT_Set_Char_Size(face, 0, toFixed(request.emSize), 0, 0) != 0 ||
        lib().FT_Load_Glyph(face, request.id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        lib().FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return nullptr;
    }
    if (request.outline > 0) grow(glyph, request.outline);
    // Moves the shape by a part of a pixel before it is drawn: a shift of 0.25 is 16 here.
    FT_Vector origin{toFixed(request.shift), 0};
    // Success replaces the outline with the bitmap and frees it; after a failure the outline is
    // still ours to free.
    if (lib().FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/true) == 0) return glyph;
    lib().FT_Done_Glyph(glyph);
    return nullptr;
}

}  // namespace

std::unique_ptr<VectorFont> VectorFont::open(const std::string& path, int faceIndex) {
    if (!TextLibraries::get()) return nullptr;
    hb_blob_t* blob = lib().hb_blob_create_from_file(path.c_str());
    hb_face_t* face = lib().hb_face_create(blob, faceIndex);
    // HarfBuzz answers a missing file or face with an empty object, not with null, so the glyph
    // count tells.
    auto font = lib().hb_face_get_glyph_count(face) > 0
                    ? std::make_unique<VectorFont>(lib().hb_font_create(face), path, faceIndex)
                    : nullptr;
    // The font holds its own reference to the face, and the face to the blob.
    lib().hb_face_destroy(face);
    lib().hb_blob_destroy(blob);
    return font;
}

VectorFont::VectorFont(hb_font_t* font, std::string path, int faceIndex)
    : _shaper(font),
      _buffer(lib().hb_buffer_create()),
      _path(std::move(path)),
      _faceIndex(faceIndex),
      _unitsPerEm(float(lib().hb_face_get_upem(lib().hb_font_get_face(font)))),
      _bold(lib().hb_style_get_value(font, HB_STYLE_TAG_WEIGHT) >= kSemiBoldWeight) {
    hb_font_extents_t extents{};
    lib().hb_font_get_extents_for_direction(font, HB_DIRECTION_LTR, &extents);
    const float halfGap = extents.line_gap / 2.0f;
    // The descender is negative, and the line gap is split between top and bottom. With 1000 units
    // per em, 800 up, -200 down and a gap of 100 this gives 0.85 and 0.25.
    _metrics = {(halfGap + extents.ascender) / _unitsPerEm, (halfGap - extents.descender) / _unitsPerEm};
}

VectorFont::~VectorFont() {
    if (_face) lib().FT_Done_Face(_face);
    lib().hb_buffer_destroy(_buffer);
    lib().hb_font_destroy(_shaper);
}

bool VectorFont::has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return lib().hb_font_get_nominal_glyph(_shaper, character, &glyph);
}

VectorFont* VectorFont::getFontFor(char32_t character) {
    // Where no fallback is found either, this font keeps the character and shapes it as a missing
    // glyph.
    VectorFont* fallback = has(character) ? nullptr : FontLibrary::get().getFallback(character, _bold);
    return fallback ? fallback : this;
}

void VectorFont::shape(std::u32string_view text, size_t first, std::vector<ShapedGlyph>& glyphs) {
    VectorFont* runFont = nullptr;
    // Goes one step past the end, where the null font differs from the last run's and so flushes
    // it. If a fallback takes only the last of three characters, i = 2 flushes the first two and i
    // = 3 the third.
    for (size_t i = first; i <= text.size(); ++i) {
        VectorFont* font = i < text.size() ? getFontFor(text[i]) : nullptr;
        if (font == runFont) continue;
        if (runFont) runFont->shapeRun(text.substr(0, i), first, glyphs);
        runFont = font;
        first = i;
    }
}

void VectorFont::shapeRun(std::u32string_view text, size_t first, std::vector<ShapedGlyph>& glyphs) {
    lib().hb_buffer_clear_contents(_buffer);
    lib().hb_buffer_set_content_type(_buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The cluster is the index in the whole text, not in the run, so that the caller can find each
    // glyph's character.
    for (size_t i = first; i < text.size(); ++i) lib().hb_buffer_add(_buffer, text[i], unsigned(i));
    lib().hb_buffer_set_direction(_buffer, HB_DIRECTION_LTR);
    lib().hb_buffer_set_language(_buffer, lib().hb_language_from_string(FontLibrary::get().getLanguage().c_str(), -1));
    // Fills in only what is still unset, here the script.
    lib().hb_buffer_guess_segment_properties(_buffer);
    lib().hb_shape(_shaper, _buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = lib().hb_buffer_get_glyph_infos(_buffer, &count);
    const hb_glyph_position_t* places = lib().hb_buffer_get_glyph_positions(_buffer, nullptr);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` is a glyph index. Positions are in font units, as the
        // shaper's scale was left at its default: an advance of 500 in 1000 units is 0.5 em.
        glyphs.push_back({this, infos[i].codepoint, infos[i].cluster, places[i].x_advance / _unitsPerEm,
                          Vec2(places[i].x_offset, places[i].y_offset) / _unitsPerEm});
    }
}

GlyphImage VectorFont::getImage(const GlyphRequest& request) {
    GlyphAtlas& atlas = GlyphAtlas::get();
    if (const GlyphImage* known = atlas.find(this, request)) return *known;
    if (!_face && lib().FT_New_Face(freeType(), _path.c_str(), _faceIndex, &_face) != 0) return {};

    const std::unique_ptr<FT_GlyphRec, decltype(&::FT_Done_Glyph)> glyph(rasterize(_face, request),
                                                                         lib().FT_Done_Glyph);
    // A glyph that cannot be drawn is added as an empty image under its request.
    if (!glyph) return atlas.add(this, request, {});
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
    const FT_Bitmap& bitmap = drawn.bitmap;
    // The bitmap belongs to `glyph`, which is freed only after add() has returned.
    return atlas.add(this, request,
                     {drawn.left, drawn.top, int(bitmap.width), int(bitmap.rows), bitmap.buffer, bitmap.pitch});
}

}  // namespace engine
