#pragma once

#include <memory>
#include <string>

#include "engine/text/Font.h"

struct FT_FaceRec_;
struct hb_buffer_t;
struct hb_font_t;

namespace engine {

/// One face of a TrueType or OpenType file, which is mapped and not read. The rasteriser opens it at the first draw.
class VectorFont : public Font {
public:
    /// Null when the file holds no such face.
    static std::unique_ptr<VectorFont> open(const std::string& path, int faceIndex);

    /// Takes over `font`.
    VectorFont(hb_font_t* font, std::string path, int faceIndex);
    VectorFont(const VectorFont&) = delete;
    VectorFont& operator=(const VectorFont&) = delete;
    ~VectorFont() override;

    FontMetrics getMetrics() const override { return _metrics; }
    void shape(std::u32string_view text, size_t first, std::vector<ShapedGlyph>& glyphs) override;
    GlyphImage getImage(const GlyphRequest& request) override;

private:
    bool has(char32_t character) const;
    VectorFont* getFontFor(char32_t character);
    void shapeRun(std::u32string_view text, size_t first, std::vector<ShapedGlyph>& glyphs);

    hb_font_t* _shaper;
    hb_buffer_t* _buffer;
    FT_FaceRec_* _face = nullptr;
    std::string _path;
    int _faceIndex;
    float _unitsPerEm;
    bool _bold;
    FontMetrics _metrics;
};

}  // namespace engine
