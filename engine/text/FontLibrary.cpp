/*
 * Turns font names, files and characters into opened fonts, which the maps own and callers get as
 * plain pointers. getFont sends font files to open and other names to findSystemFont, which asks
 * SystemFonts for a face and opens that. Both names and faces are remembered, failures included,
 * so asking again costs only a lookup.
 */
#include "engine/text/FontLibrary.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/SystemFonts.h"
#include "engine/text/TextLibraries.h"
#include "engine/text/VectorFont.h"

namespace engine {
namespace {

constexpr std::string_view kBoldSuffix = "-bold";

/// Made on first need, since asking the system for its fonts is slow. Not immortal: fontconfig links its memory by
/// offsets, which leak checkers cannot follow.
SystemFonts& systemFonts() {
    static SystemFonts fonts;
    return fonts;
}

bool isFontFile(const std::string& name) {
    const std::string extension = files::extension(name);
    return extension == ".ttf" || extension == ".otf";
}

bool isNamedBold(const std::string& file) {
    return file.find("Bold") != file.npos || file.find("Black") != file.npos;
}

}  // namespace

void FontLibrary::openLibraries() {
    TextLibraries::get();
}

FontLibrary& FontLibrary::get() {
    static Immortal<FontLibrary> instance;
    return *instance;
}

// Defined here, where the font types are complete, as the unique_ptr values in the maps need that
// to delete them.
FontLibrary::FontLibrary() = default;
FontLibrary::~FontLibrary() = default;

Font* FontLibrary::getFont(const std::string& name) {
    if (const auto known = _byName.find(name); known != _byName.end()) return known->second;
    if (!isFontFile(name)) return _byName[name] = findSystemFont(name);
    if (Font* font = open(files::fullPath(name), 0)) return _byName[name] = font;

    if (!std::exchange(_toldOfStandIn, true)) log::warn("Cannot read %s; the system font stands in", name.c_str());
    // An unreadable file with Bold in its name gets the bold default: getBoldFont asks getFont for
    // "-bold", which findSystemFont strips to an empty family with bold set. The answer is kept
    // under the file's name, so the file is not tried again.
    return _byName[name] = isNamedBold(name) ? getBoldFont({}) : getFont({});
}

Font* FontLibrary::getBoldFont(const std::string& name) {
    return getFont(isFontFile(name) ? name : std::string(name).append(kBoldSuffix));
}

Font* FontLibrary::findSystemFont(const std::string& name) {
    std::string family = name;
    bool bold = false;
    // Desktop systems seldom have a medium weight, and whoever asks for it wants text that stands out.
    for (const std::string_view weight : {kBoldSuffix, {"-medium"}, {"-black"}}) {
        // The loop goes on after a match, since endings can pile up: getBoldFont makes
        // "sans-serif-medium-bold" of "sans-serif-medium", and both have to come off.
        if (!family.ends_with(weight)) continue;
        family.resize(family.size() - weight.size());
        bold = true;
    }
    const auto face = systemFonts().find(family == "sans-serif" ? "" : family, bold, _language, U'a');
    if (!face) log::error("The system has no font to draw text with");
    return face ? open(face->path, face->index) : nullptr;
}

VectorFont* FontLibrary::getFallback(char32_t character, bool bold) {
    const auto face = systemFonts().find({}, bold, _language, character);
    return face ? open(face->path, face->index) : nullptr;
}

Font* FontLibrary::getBitmapFont(const std::string& file) {
    // A failed open leaves null in the map, so unlike in getFont the next call tries the file
    // again.
    std::unique_ptr<BitmapFont>& font = _bitmapFonts[file];
    if (!font) font = BitmapFont::open(file);
    return font.get();
}

VectorFont* FontLibrary::open(const std::string& path, int faceIndex) {
    const auto [entry, isNew] = _faces.try_emplace({path, faceIndex});
    if (isNew) entry->second = VectorFont::open(path, faceIndex);
    return entry->second.get();
}

}  // namespace engine
