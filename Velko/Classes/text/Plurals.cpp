#include "Velko/Classes/text/Plurals.h"

#include <cstdlib>
#include <unordered_map>

namespace orrin {
namespace {

using Rule = PluralCategory (*)(long long count);

constexpr long long kMillion = 1'000'000;

/// English, German, Spanish, Italian, Dutch, Brazilian Portuguese: one for 1 alone. Spanish, Italian and Portuguese
/// say "un millón de niveles", "1 milhão de níveis", which the rule counts as many. Brazilian usage puts zero in the
/// plural ("0 níveis"), unlike French.
PluralCategory oneForOne(long long n) {
    return n == 1 ? PluralCategory::kOne : PluralCategory::kOther;
}

PluralCategory oneForOneManyForMillions(long long n) {
    if (n == 1) return PluralCategory::kOne;
    return n % kMillion == 0 && n != 0 ? PluralCategory::kMany : PluralCategory::kOther;
}

/// French: the singular for 0 and 1 alike.
PluralCategory oneForZeroAndOne(long long n) {
    if (n <= 1) return PluralCategory::kOne;
    return n % kMillion == 0 ? PluralCategory::kMany : PluralCategory::kOther;
}

/// Russian and Ukrainian: 1, 21, 31... take one; 2 to 4, 22 to 24... few; 0, 5 to 20, 25... many.
PluralCategory eastSlavic(long long n) {
    const long long units = n % 10;
    const long long tens = n % 100;
    if (units == 1 && tens != 11) return PluralCategory::kOne;
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) return PluralCategory::kFew;
    return PluralCategory::kMany;
}

PluralCategory oneForm(long long) {
    return PluralCategory::kOther;
}

/// Languages without a row here are counted as English is.
const std::unordered_map<int, Rule> kRules = {
    {kEnglish, oneForOne},
    {kGerman, oneForOne},
    {kDutch, oneForOne},
    {kSpanish, oneForOneManyForMillions},
    {kItalian, oneForOneManyForMillions},
    {kFrench, oneForZeroAndOne},
    {kPortuguese, oneForOneManyForMillions},
    {kRussian, eastSlavic},
    {kUkrainian, eastSlavic},
    {kJapanese, oneForm},
    {kChinese, oneForm},
    {kTraditionalChinese, oneForm},
    {kKorean, oneForm},
};

}  // namespace

PluralCategory pluralCategory(long long count, int language) {
    const auto rule = kRules.find(language);
    return (rule == kRules.end() ? oneForOne : rule->second)(std::llabs(count));
}

std::string formatCount(const std::string& singular, const std::string& plural, long long count) {
    return L_FMT(pluralCategory(count) == PluralCategory::kOne ? singular : plural, count);
}

}  // namespace orrin
