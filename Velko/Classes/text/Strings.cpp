/*
 * Looks up and fills the game's texts from two tables, English as the base and the current
 * language on top. Files are merged in rising priority: the SDK's, the app's, then the extra
 * folder's, a later text replacing an earlier one under the same key. Lookups try the current
 * table, then the base, then fall back on the key. Since loading asks getLang which files to read,
 * the language must be set before the tables are built.
 */
#include "Velko/Classes/text/Strings.h"

#include <algorithm>
#include <cctype>

#include "Velko/Classes/text/KoreanParticles.h"
#include "Velko/Classes/text/Language.h"
#include "engine/core/Missing.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/FontLibrary.h"

using namespace engine;

namespace orrin {
namespace {

StringTable gBaseTable;
/// Empty while the language is English.
StringTable gCurrentTable;
// Kept without a trailing slash, which the callers of mergeIntoBothTables add.
std::string gExtraFolder;

/// The names that files and server texts may go by, best first. Japanese is often filed under "jp".
std::vector<std::string> codesOf(int language) {
    if (language == kJapanese) return {"ja", "jp"};
    return {getLanguageCode(language)};
}

void mergeFile(const std::string& folder, int language, StringTable& table) {
    for (const std::string& code : codesOf(language)) {
        const std::string path = folder + "i18n/" + code + ".json";
        // A missing or empty file passes the turn to the next code, "jp" after "ja". The first
        // file with content ends the search, even when it does not parse.
        if (files::size(path) <= 0) continue;

        const Json texts = tryParseJson(files::readText(path)).value_or(Json());
        if (!texts.is_object()) return;
        for (const auto& [key, value] : texts.items()) {
            // An empty translation is skipped, so it neither hides the English text nor wipes out
            // one merged earlier.
            if (auto text = tryGet<std::string>(value); text && !text->empty()) table[key] = *std::move(text);
        }
        return;
    }
}

void mergeIntoBothTables(const std::string& folder) {
    mergeFile(folder, kEnglish, gBaseTable);
    if (getLang() != kEnglish) mergeFile(folder, getLang(), gCurrentTable);
}

/// Han characters are drawn differently from one country to the next, so the fonts must know which is meant.
std::string fontLanguageTag() {
    // Plain "zh" would not tell the region, and language tags use a hyphen where our code has
    // "zh_TW".
    switch (getLang()) {
        case kChinese: return "zh-CN";
        case kTraditionalChinese: return "zh-TW";
        default: return getLanguageCode();
    }
}

/// Layouts send every text through the tables, also "0" and "x2"; only one with a word in it wants translating.
void reportIfUntranslated(const std::string& key) {
    // The parameters are unsigned because isalpha is undefined for negative values, which UTF-8
    // bytes can be in a plain char. "x2" has no two letters in a row and passes silently; "Go" is
    // reported.
    const auto areLetters = [](unsigned char a, unsigned char b) { return std::isalpha(a) && std::isalpha(b); };
    if (!gBaseTable.empty() && std::ranges::adjacent_find(key, areLetters) != key.end()) reportMissing(key);
}

}  // namespace

void loadStrings() {
    // Starting empty drops the texts of the previous language and of a folder no longer set.
    gBaseTable.clear();
    gCurrentTable.clear();
    loadVelkoStrings(kEnglish, gBaseTable);
    if (getLang() != kEnglish) loadVelkoStrings(getLang(), gCurrentTable);
    mergeIntoBothTables("");
    if (!gExtraFolder.empty()) mergeIntoBothTables(gExtraFolder + "/");
    FontLibrary::get().setLanguage(fontLanguageTag());
}

void reloadStrings() {
    loadStrings();
}

void loadVelkoStrings(int language, StringTable& table) {
    mergeFile("velko/", language, table);
}

void setExtraStringTableDir(const std::string& folder) {
    if (folder == gExtraFolder) return;
    gExtraFolder = folder;
    // Merges over the tables as they stand, without a rebuild. Texts from a previous folder stay
    // until the next loadStrings.
    if (!folder.empty()) mergeIntoBothTables(folder + "/");
}

std::string L_STR(const std::string& key) {
    for (const StringTable* table : {&gCurrentTable, &gBaseTable}) {
        if (const auto entry = table->find(key); entry != table->end()) return entry->second;
    }
    reportIfUntranslated(key);
    return key;
}

std::string formatLocalized(const std::string& key, FormatArgs args) {
    if (auto text = tryFormat(L_STR(key), args)) {
        // Particles are fitted after filling, as their form depends on the word before, which may
        // be an argument.
        return getLang() == kKorean ? fitKoreanParticles(*std::move(text)) : *std::move(text);
    }
    if (const auto english = gBaseTable.find(key); english != gBaseTable.end()) {
        if (auto text = tryFormat(english->second, args)) return *std::move(text);
    }
    return tryFormat(key, args).value_or(key);
}

std::string getLocalizedImage(const std::string& name) {
    constexpr std::string_view kEnglishEnding = "_en.png";
    if (!name.ends_with(kEnglishEnding)) return name;
    const std::string stem = name.substr(0, name.size() - kEnglishEnding.size());
    // In Japanese, "logo_en.png" tries "logo_ja.png", then "logo_jp.png".
    for (const std::string& code : codesOf(getLang())) {
        std::string variant = stem + "_" + code + ".png";
        if (SpriteFrameCache::get().getSpriteFrameByName(variant)) return variant;
    }
    return name;
}

std::string getLocalizedString(const std::map<std::string, std::string>& texts) {
    std::vector<std::string> codes = codesOf(getLang());
    std::string lowerCase = codes.front();
    std::ranges::transform(lowerCase, lowerCase.begin(), [](unsigned char c) { return std::tolower(c); });
    // For Traditional Chinese the search order becomes "zh_TW", "zh_tw", "en".
    codes.insert(codes.end(), {lowerCase, "en"});

    for (const std::string& code : codes) {
        if (const auto entry = texts.find(code); entry != texts.end()) return entry->second;
    }
    return {};
}

}  // namespace orrin
