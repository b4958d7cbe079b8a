#pragma once

#include <string>

#include "Velko/Classes/text/Language.h"

namespace orrin {

/// A share in hundredths as `language` writes it: "75%" in English, Portuguese and the East Asian languages, "75 %"
/// with a narrow no-break space in French, German, Spanish and Russian, so that the sign never starts a line.
std::string formatPercent(long long percent, int language = getLang());

}  // namespace orrin
