/*
 * Reads a text font description into tables of pages, characters and kerning, and answers from
 * them. open fills the tables line by line and returns the font only if it is usable. shape then
 * turns text into advances in ems, and getImage turns one character into a box on its page.
 */
#include "engine/text/BitmapFont.h"

#include <charconv>
#include <sstream>

#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// The value of `key=value` or `key="value"` in a line; empty when it has none.
std::string_view valueOf(std::string_view line, const std::string& key) {
    // The space in front keeps a short key from matching the end of a longer one; the 2 taken off
    // below is that space and the equals sign. A value without a closing mark runs to the end of
    // the line.
    const size_t at = line.find(" " + key + "=");
    if (at == line.npos) return {};
    line.remove_prefix(at + key.size() + 2);
    const bool quoted = line.starts_with('"');
    line.remove_prefix(quoted);
    return line.substr(0, line.find(quoted ? '"' : ' '));
}

}  // namespace

std::unique_ptr<BitmapFont> BitmapFont::open(const std::string& file) {
    auto font = std::make_unique<BitmapFont>();
    std::istringstream lines(files::readText(file));
    for (std::string line; std::getline(lines, line);) {
        const auto number = [&line](const char* key) {
            const std::string_view text = valueOf(line, key);
            // Stays 0 when the key is missing or its value is no number.
            int value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            return value;
        };
        if (line.starts_with("common ")) {
            font->_lineHeight = number("lineHeight");
            font->_base = number("base");
        } else if (line.starts_with("page ")) {
            Texture* page = TextureCache::get().addImage(files::directory(file).append(valueOf(line, "file")));
            if (!page) return nullptr;
            // A char line is kept only if its page is already here, so getImage can look the page
            // up without a check.
            font->_pages[number("id")] = page;
        } else if (line.starts_with("char ") && font->_pages.contains(number("page"))) {
            font->_characters[number("id")] = {number("page"),
                                               Rect(number("x"), number("y"), number("width"), number("height")),
                                               Vec2(number("xoffset"), number("yoffset")), float(number("xadvance"))};
        } else if (line.starts_with("kerning ")) {
            font->_kerning[{number("first"), number("second")}] = number("amount");
        }
    }
    // shape and getImage divide by the line height, and getOwnSize reads the first page, so a font
    // needs both.
    return font->_lineHeight > 0 && !font->_pages.empty() ? std::move(font) : nullptr;
}

void BitmapFont::shape(std::u32string_view text, size_t first, std::vector<ShapedGlyph>& glyphs) {
    for (size_t i = first; i < text.size(); ++i) {
        const auto character = _characters.find(text[i]);
        float advance = character != _characters.end() ? character->second.advance : 0;
        if (i + 1 < text.size()) {
            // Kerning goes into the advance of the pair's first character: at a line height of 40,
            // an advance of 20 and a kerning of -2 give 18 / 40 = 0.45 em.
            if (const auto pair = _kerning.find({text[i], text[i + 1]}); pair != _kerning.end())
                advance += pair->second;
        }
        glyphs.push_back({this, text[i], i, advance / _lineHeight, {}});
    }
}

GlyphImage BitmapFont::getImage(const GlyphRequest& request) {
    const auto found = _characters.find(request.id);
    if (found == _characters.end() || request.outline > 0) return {};
    const auto& [pageId, rect, offset, advance] = found->second;
    Texture* page = _pages.at(pageId);

    const float scale = request.emSize / _lineHeight;
    // The offset runs down from the top of the line, the box up from the baseline: a base of 30,
    // an offset of 5 and a height of 25 put the bottom at 0, on the baseline.
    const Vec2 corner = Vec2(offset.x, _base - offset.y - rect.size.height) * scale + Vec2(request.shift, 0);
    const float density = page->getDensity();
    return {page, {corner, rect.size * scale}, page->toUv({rect.origin / density, rect.size / density})};
}

}  // namespace engine
