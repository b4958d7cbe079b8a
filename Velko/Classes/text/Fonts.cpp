/*
 * Chooses between the game's font files and system font names, from the current language and a
 * global switch. The choice is made anew on each call, so a change of either affects only names
 * asked for afterwards. The switch is a flag and not a count: one `enableTTF` undoes any number of
 * `disableTTF` calls.
 */
#include "Velko/Classes/text/Fonts.h"

#include <algorithm>

#include "Velko/Classes/text/Language.h"

namespace {

using namespace orrin;

constexpr int kSystemFontLanguages[] = {kChinese, kRussian, kKorean, kJapanese, kTraditionalChinese, kHindi};

const std::string kRegularFontFile = "fonts/Nunito-Bold.ttf";
const std::string kBoldFontFile = "fonts/Nunito-Black.ttf";

bool gTTFDisabled = false;

}  // namespace

void disableTTF() {
    gTTFDisabled = true;
}

void enableTTF() {
    gTTFDisabled = false;
}

bool shouldUseTTF() {
    return !gTTFDisabled && std::ranges::count(kSystemFontLanguages, getLang()) == 0;
}

const std::string& defaultFontName() {
    return shouldUseTTF() ? kRegularFontFile : defaultSystemFont();
}

// There is no separate light face; light text uses the regular one.
const std::string& defaultLightFontName() {
    return defaultFontName();
}

const std::string& defaultBoldFontName() {
    return shouldUseTTF() ? kBoldFontFile : defaultSystemBoldFont();
}

const std::string& defaultSystemFont() {
    return kSystemFontName;
}

const std::string& defaultSystemLightFont() {
    return kSystemFontName;
}

const std::string& defaultSystemBoldFont() {
    return kSystemBoldFontName;
}
