/*
 * Picks an installed font file for a character through Fontconfig, whose functions are reached
 * through TextLibraries. The installed fonts are sorted by likeness once for each combination of
 * family, weight and Han family, and the sorted set is kept. A lookup then walks its set from the
 * best match down and takes the first face that can draw the character. Without the libraries or a
 * configuration, every lookup comes back empty.
 */
#include "engine/text/SystemFonts.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/text/TextLibraries.h"

namespace engine {
namespace {

/// Named outright, so that the game looks the same wherever these are installed, whatever the desktop prefers.
constexpr const char* kDefaultFamily = "Noto Sans";

// Chinese, Japanese and Korean share code points whose shapes differ by region, so the language
// decides the family. Prefixes match longer tags too: "zh-Hant-HK" gets the TC family, while plain
// "zh" falls through to SC.
const char* hanFamilyFor(const std::string& language) {
    static constexpr std::pair<const char*, const char*> kFamilies[] = {
        {"ja", "Noto Sans CJK JP"},
        {"ko", "Noto Sans CJK KR"},
        {"zh-TW", "Noto Sans CJK TC"},
        {"zh-Hant", "Noto Sans CJK TC"},
    };
    for (const auto& [prefix, family] : kFamilies) {
        if (language.starts_with(prefix)) return family;
    }
    return "Noto Sans CJK SC";
}

/// Loaded by then: without it there is no configuration, and nothing else is asked of it.
const TextLibraries& lib() {
    return *TextLibraries::get();
}

FcConfig* loadConfig() {
    if (!TextLibraries::get()) return nullptr;
#ifdef __SANITIZE_ADDRESS__
    // Fontconfig points into its parsed rules by offsets, which the leak checker cannot follow.
    const __lsan::ScopedDisabler unchecked;
#endif
    return lib().FcInitLoadConfigAndFonts();
}

// A pattern without the outline property leaves the flag false and is refused, as bitmap fonts
// are. The character set belongs to the pattern and must not be freed here.
bool canDraw(const FcPattern* font, char32_t character) {
    FcCharSet* characters = nullptr;
    FcBool hasOutlines = FcFalse;
    lib().FcPatternGetBool(font, FC_OUTLINE, 0, &hasOutlines);
    return hasOutlines && lib().FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           lib().FcCharSetHasChar(characters, character);
}

}  // namespace

// The deleter may be null, because a unique_ptr that holds null never calls it.
SystemFonts::SystemFonts() : _config(loadConfig(), TextLibraries::get() ? lib().FcConfigDestroy : nullptr) {}

SystemFonts::FontSet SystemFonts::sortByLikeness(const std::string& family, bool bold, const char* hanFamily) const {
    const std::unique_ptr<FcPattern, decltype(&::FcPatternDestroy)> pattern(lib().FcPatternCreate(),
                                                                            lib().FcPatternDestroy);
    // Order is preference: the family asked for comes first, the others fill in for what it lacks.
    for (const char* name :
         {family.empty() ? kDefaultFamily : family.c_str(), kDefaultFamily, hanFamily, "sans-serif"}) {
        lib().FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
    }
    lib().FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    lib().FcConfigSubstitute(_config.get(), pattern.get(), FcMatchPattern);
    lib().FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // Trimming would drop fonts that add no characters to those before them, even where the
    // earlier ones have no outlines and canDraw refuses them.
    return {lib().FcFontSort(_config.get(), pattern.get(), /*trim=*/FcFalse, nullptr, &result), lib().FcFontSetDestroy};
}

std::optional<SystemFonts::Face> SystemFonts::find(const std::string& family, bool bold, const std::string& language,
                                                   char32_t character) {
    if (!_config) return {};
    const char* hanFamily = hanFamilyFor(language);
    // Keyed by Han family, not language, so that "en" and "fr" share one sorted set.
    const decltype(_sorted)::key_type key(family, bold, hanFamily);
    if (!_sorted.contains(key)) _sorted.emplace(key, sortByLikeness(family, bold, hanFamily));

    const FcFontSet* fonts = _sorted.at(key).get();
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        const FcPattern* font = fonts->fonts[i];
        FcChar8* path = nullptr;
        if (!canDraw(font, character) || lib().FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) continue;
        Face face{reinterpret_cast<const char*>(path)};
        // One file can hold several faces; the index stays 0 if the pattern names none.
        lib().FcPatternGetInteger(font, FC_INDEX, 0, &face.index);
        return face;
    }
    return {};
}

}  // namespace engine
