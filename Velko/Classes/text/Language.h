#pragma once

#include <string>
#include <vector>

namespace orrin {

/// Language numbers, as the device reports them and as the user default "lang" stores them.
enum Language : int {
    kEnglish = 0,
    kChinese = 1,
    kFrench = 2,
    kItalian = 3,
    kGerman = 4,
    kSpanish = 5,
    kDutch = 6,
    kRussian = 7,
    kKorean = 8,
    kJapanese = 9,
    kHungarian = 10,
    kPortuguese = 11,
    kArabic = 12,
    kNorwegian = 13,
    kPolish = 14,
    kTurkish = 15,
    kUkrainian = 16,
    kRomanian = 17,
    kBulgarian = 18,
    kBelarusian = 19,
    kTraditionalChinese = 20,
    kHindi = 21,
    kVietnamese = 22,
    kThai = 23,
    kMalay = 24,
    kHebrew = 25,
    kIndonesian = 26,
    kFinnish = 27,
    kDanish = 28,
    kGreek = 29,
    kSwedish = 30,
    kRomansh = 31,
    kFilipino = 32,
    kBengali = 33,
    kKazakh = 34,
    kCzech = 35,
    kPersian = 36,
};

class LanguageChangeListener {
public:
    virtual ~LanguageChangeListener() = default;
    /// The string tables already hold the new language.
    virtual void onLanguageChanged() = 0;
};

/// The languages on offer, in the order in which the chooser lists them.
void setSupportedLangs(std::vector<int> languages);
const std::vector<int>& getSupportedLangs();

/// The player's choice, else the device's language; English when that one is not supported.
int getLang();
/// Stores the choice, reloads the string tables and tells the listeners. Texts already on screen do not change.
void setLang(int language);

/// "fr", "zh_TW" and so on; "en" for a language without a code.
std::string getLanguageCode(int language = getLang());
/// The code that the feedback service expects, which has one Chinese only.
std::string getFeedbackLang();
/// The language's name for itself.
std::string getLangName(int language);

bool isSupportedByNunito(int language);
bool isRightToLeft(int language = getLang());

/// Listeners are not owned: remove one before it goes.
void registerLanguageChangeListener(LanguageChangeListener* listener);
void removeLanguageChangeListener(LanguageChangeListener* listener);

}  // namespace orrin
