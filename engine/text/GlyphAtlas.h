#pragma once

#include <unordered_map>

#include "engine/text/Font.h"

namespace engine {

/// A rasterised glyph: one byte of coverage a pixel, rows from the top.
struct GlyphBitmap {
    /// Its top left corner from the pen, y up, and its size.
    int left = 0, top = 0, width = 0, height = 0;
    const uint8_t* rows = nullptr;
    int pitch = 0;
};

/// The glyphs of every font and size on shared pages, so that different labels are still one draw call. When the pages
/// are full it starts afresh; text that is on screen holds on to the old pages that it uses.
class GlyphAtlas {
public:
    static GlyphAtlas& get();

    const GlyphImage* find(const Font* font, const GlyphRequest& request) const;
    const GlyphImage& add(const Font* font, const GlyphRequest& request, const GlyphBitmap& bitmap);

private:
    using Key = std::pair<const Font*, GlyphRequest>;
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    /// A row of the newest page, filled from the left.
    struct Shelf {
        int top, height, used;
    };

    GlyphImage store(const GlyphBitmap& bitmap);
    PixelRect allocate(int width, int height);
    void startPage();

    std::unordered_map<Key, GlyphImage, KeyHash> _images;
    RefPtr<Texture> _page;
    std::vector<Shelf> _shelves;
    int _pageCount = 0;
};

}  // namespace engine
