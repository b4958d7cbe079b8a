/*
 * Writes a whole number followed by a percent sign, with a narrow no-break space between them for
 * the languages in a short list.
 */
#include "Velko/Classes/text/Percent.h"

#include <algorithm>
#include <array>

namespace orrin {
namespace {

/// U+202F, narrow no-break space.
constexpr const char* kNarrowNoBreakSpace = "\u202F";

constexpr std::array kSpacedLanguages = {kFrench, kGerman, kSpanish, kRussian};

}  // namespace

std::string formatPercent(long long percent, int language) {
    const bool spaced = std::ranges::find(kSpacedLanguages, language) != kSpacedLanguages.end();
    return std::to_string(percent) + (spaced ? kNarrowNoBreakSpace : "") + "%";
}

}  // namespace orrin
