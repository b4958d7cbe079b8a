/*
 * Packs glyph bitmaps into shared mask textures and remembers where each one went. After a miss in
 * find, add stores the bitmap through allocate, which fills shelves on the newest page and calls
 * startPage when there is no room. What find and add return lies in the map, so it lasts only
 * until startPage empties that.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/Immortal.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
/// 2 MB each.
constexpr int kMaxPages = 2;
/// Shelves come in multiples of this height, so that glyphs of like heights share one.
constexpr int kShelfStep = 8;

}  // namespace

GlyphAtlas& GlyphAtlas::get() {
    static Immortal<GlyphAtlas> instance;
    return *instance;
}

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    const auto& [font, request] = key;
    size_t hash = std::hash<const Font*>()(font);
    for (const float part : {float(request.id), request.emSize, request.outline, request.shift}) {
        // Counts in 64ths, so shifts of 0.25 and 0.5 go in as 16 and 32. Values closer than that
        // may share a hash; the key's equality still tells them apart.
        hash = hash * 8191 + size_t(part * 64);
    }
    return hash;
}

const GlyphImage* GlyphAtlas::find(const Font* font, const GlyphRequest& request) const {
    const auto found = _images.find({font, request});
    return found != _images.end() ? &found->second : nullptr;
}

const GlyphImage& GlyphAtlas::add(const Font* font, const GlyphRequest& request, const GlyphBitmap& bitmap) {
    // Storing can start afresh and empty the map, so the entry is made only afterwards.
    GlyphImage image = store(bitmap);
    return _images[{font, request}] = std::move(image);
}

GlyphImage GlyphAtlas::store(const GlyphBitmap& bitmap) {
    // A clear pixel all round gives filtering something to fade to.
    const int width = bitmap.width + 2;
    const int height = bitmap.height + 2;
    if (bitmap.width == 0 || bitmap.height == 0 || std::max(width, height) > kPageSide) return {};
    std::vector<uint8_t> framed(size_t(width) * height);
    for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(bitmap.rows + y * bitmap.pitch, bitmap.width, &framed[(y + 1) * width + 1]);
    }
    const PixelRect area = allocate(width, height);
    _page->setCoverage(area, framed.data());

    // The quad ends in the middle of that frame, so nothing outside of it is ever sampled.
    const Rect box(bitmap.left, bitmap.top - bitmap.height, bitmap.width, bitmap.height);
    // A glyph 10 wide takes 12 texels with its frame; half a texel off each side leaves 11, the
    // width of the grown box, so texels and pixels match one to one.
    const Rect texels(area.x, area.y, area.width, area.height);
    return {_page, box.grown(0.5f, 0.5f), _page->toUv(texels.grown(-0.5f, -0.5f))};
}

PixelRect GlyphAtlas::allocate(int width, int height) {
    // Rounds up: 13 becomes 16, and 17 becomes 24.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.height != shelfHeight || shelf.used + width > kPageSide) continue;
        return {std::exchange(shelf.used, shelf.used + width), shelf.top, width, height};
    }
    const auto nextTop = [this] { return _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height; };
    // nextTop is asked again below, because startPage clears the shelves and so brings it back to
    // 0.
    if (!_page || nextTop() + shelfHeight > kPageSide) startPage();
    _shelves.push_back({nextTop(), shelfHeight, width});
    return {0, _shelves.back().top, width, height};
}

void GlyphAtlas::startPage() {
    if (_pageCount == kMaxPages) {
        _images.clear();
        _pageCount = 0;
    }
    ++_pageCount;
    _page = Texture::makeMask(kPageSide, kPageSide);
    _shelves.clear();
}

}  // namespace engine
