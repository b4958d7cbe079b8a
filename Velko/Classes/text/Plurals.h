#pragma once

#include <string>

#include "Velko/Classes/text/Language.h"
#include "Velko/Classes/text/Strings.h"

namespace orrin {

/// The forms that a language may give a noun after a whole number, as the common plural rules name them.
enum class PluralCategory { kOne, kFew, kMany, kOther };

/// The form that `language` takes after `count` of something. English says "1 level" and "0 levels", French "0 niveau"
/// and "2 niveaux", Russian has three forms, and Japanese, Chinese and Korean have one for every count.
PluralCategory pluralCategory(long long count, int language = getLang());

/// `count` formatted into the text of `singular` when the current language takes its singular form for it, else into
/// that of `plural`. The tables give a language with more forms (Russian) a form that reads for every count.
std::string formatCount(const std::string& singular, const std::string& plural, long long count);

}  // namespace orrin
