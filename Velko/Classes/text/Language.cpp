/*
 * Decides which language the game runs in and announces changes to it. The wanted language comes
 * from the stored choice or else from the device, is read once and then kept. Whether it is
 * supported is checked anew at each query, so a new supported list takes effect without touching
 * the wish. A change goes through one path: store the number, rebuild the string tables, call the
 * listeners, then report the user info.
 */
#include "Velko/Classes/text/Language.h"

#include <algorithm>
#include <optional>

#include "Velko/Classes/services/UserInfoTracker.h"
#include "Velko/Classes/text/Strings.h"
#include "engine/core/Locale.h"
#include "engine/io/UserDefaults.h"

namespace orrin {
namespace {

constexpr const char* kLanguageKey = "lang";
// Language numbers start at 0 for English, so a stored English differs from no choice.
constexpr int kNotChosen = -1;

struct LanguageInfo {
    int number;
    const char* code;
    const char* name;
};

// The codes also form the names of string files and sprite variants, so a changed code needs
// renamed assets. Row order does not matter.
constexpr LanguageInfo kLanguages[] = {
    {kEnglish, "en", "English"},      {kChinese, "zh", "简体中文"},      {kFrench, "fr", "Français"},
    {kItalian, "it", "Italiano"},     {kGerman, "de", "Deutsch"},        {kSpanish, "es", "Español"},
    {kDutch, "nl", "Nederlands"},     {kRussian, "ru", "Русский"},       {kKorean, "ko", "한국어"},
    {kJapanese, "ja", "日本語"},      {kPortuguese, "pt", "Português"},  {kArabic, "ar", "العربية"},
    {kNorwegian, "nb", "Norsk"},      {kPolish, "pl", "Polski"},         {kTurkish, "tr", "Türkçe"},
    {kUkrainian, "uk", "Українська"}, {kRomanian, "ro", "Română"},       {kTraditionalChinese, "zh_TW", "繁體中文"},
    {kHindi, "hi", "हिन्दी"},          {kVietnamese, "vi", "Tiếng Việt"}, {kThai, "th", "ภาษาไทย"},
    {kMalay, "ms", "Bahasa melayu"},  {kHebrew, "he", "עברית"},          {kIndonesian, "id", "Bahasa Indonesia"},
    {kFinnish, "fi", "Suomi"},        {kDanish, "da", "Dansk"},          {kGreek, "el", "Ελληνικά"},
    {kSwedish, "sv", "Svenska"},      {kRomansh, "rm", "Rumantsch"},     {kFilipino, "fil", "Filipino"},
    {kBengali, "bn", "বাংলা"},        {kKazakh, "kk", "Қазақ тілі"},     {kCzech, "cs", "Čeština"},
    {kPersian, "fa", "فارسی"},
};

constexpr int kNunitoLanguages[] = {kEnglish,   kFrench,    kItalian,    kGerman,     kSpanish, kDutch,
                                    kRussian,   kHungarian, kPortuguese, kNorwegian,  kPolish,  kTurkish,
                                    kUkrainian, kRomanian,  kBulgarian,  kBelarusian, kMalay,   kFinnish,
                                    kDanish,    kSwedish,   kFilipino,   kKazakh,     kCzech};

std::vector<int> gSupported = {kEnglish, kRussian, kJapanese,           kGerman,  kRomansh,
                               kFrench,  kKorean,  kPortuguese,         kSpanish, kItalian,
                               kDutch,   kPolish,  kTraditionalChinese, kChinese};
/// The player's or the device's language, supported or not.
std::optional<int> gWanted;
std::vector<LanguageChangeListener*> gListeners;

bool contains(const auto& range, auto value) {
    return std::ranges::find(range, value) != std::end(range);
}

// Null for a number without a row, such as Hungarian; callers supply their own fallback.
const LanguageInfo* findInfo(int language) {
    const auto* info = std::ranges::find(kLanguages, language, &LanguageInfo::number);
    return info != std::end(kLanguages) ? info : nullptr;
}

int getDeviceLanguage() {
    const std::string locale = engine::getDeviceLocale();
    // These regions must be caught before the cut at '_', which would leave "zh" and so give the
    // other Chinese.
    if (locale == "zh_TW" || locale == "zh_HK" || locale == "zh_MO") return kTraditionalChinese;
    // "pt_BR" is looked up as "pt"; a locale without '_' is compared whole, since find then
    // returns npos.
    const auto* info = std::ranges::find(kLanguages, locale.substr(0, locale.find('_')), &LanguageInfo::code);
    return info != std::end(kLanguages) ? info->number : kEnglish;
}

}  // namespace

void setSupportedLangs(std::vector<int> languages) {
    gSupported = std::move(languages);
}

const std::vector<int>& getSupportedLangs() {
    return gSupported;
}

int getLang() {
    if (!gWanted) {
        const int chosen = engine::UserDefaults::get().getInt(kLanguageKey, kNotChosen);
        gWanted = chosen != kNotChosen ? chosen : getDeviceLanguage();
    }
    // With Czech wanted but not in the list this gives English, while gWanted still holds 35 and
    // counts again once Czech is supported.
    return contains(gSupported, *gWanted) ? *gWanted : kEnglish;
}

void setLang(int language) {
    if (language == getLang()) return;
    // Must precede loadStrings, which asks getLang which files to read.
    gWanted = language;
    engine::UserDefaults::get().setInt(kLanguageKey, language);
    loadStrings();
    // Walks a copy because a callback may register or remove listeners, which would invalidate
    // iterators. The second lookup skips a listener that an earlier callback removed and perhaps
    // destroyed; one added meanwhile waits for the next change.
    for (LanguageChangeListener* listener : std::vector(gListeners)) {
        if (contains(gListeners, listener)) listener->onLanguageChanged();
    }
    UserInfoTracker::onUserInfoChanged();
}

std::string getLanguageCode(int language) {
    const auto* info = findInfo(language);
    return info ? info->code : "en";
}

std::string getFeedbackLang() {
    return getLanguageCode(getLang() == kTraditionalChinese ? kChinese : getLang());
}

std::string getLangName(int language) {
    const auto* info = findInfo(language);
    return info ? info->name : "";
}

bool isSupportedByNunito(int language) {
    return contains(kNunitoLanguages, language);
}

bool isRightToLeft(int language) {
    return language == kArabic || language == kHebrew || language == kPersian;
}

void registerLanguageChangeListener(LanguageChangeListener* listener) {
    gListeners.push_back(listener);
}

// Drops one registration: a listener registered twice needs two removals. An unknown pointer is
// ignored.
void removeLanguageChangeListener(LanguageChangeListener* listener) {
    if (const auto first = std::ranges::find(gListeners, listener); first != gListeners.end()) gListeners.erase(first);
}

}  // namespace orrin
