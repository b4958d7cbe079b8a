/*
 * Picks a random word of praise or comfort in the player's language and shows it as a black label
 * above the middle of the screen. `init` settles the kind of font, then takes its text from
 * `getRandomCongrats`, which draws from the list that `getCongrats` keeps for the type.
 */
#include "Velko/Classes/voui/CongratsWord.h"

#include "Velko/Classes/text/Fonts.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "engine/core/Random.h"

using namespace engine;
using namespace orrin;

namespace voui {
namespace {

// The argument is this function's own copy, so each key can be overwritten by its translation in
// place.
std::vector<std::string> localized(std::vector<std::string> words) {
    for (std::string& word : words) word = L_STR(word);
    return words;
}

}  // namespace

const std::vector<std::string>& getCongrats(CongratsWord::Type type) {
    if (type == CongratsWord::Type::kGreat) {
        // A local static is built on the first call that gets here and lives on, so the reference
        // handed out stays valid.
        static const auto great = localized({"GENIUS!", "UNBELIEVABLE!", "MARVELOUS!", "STUNNING!", "SPLENDID!"});
        return great;
    }
    if (type == CongratsWord::Type::kNearMiss) {
        static const auto nearMiss = localized({"ALMOST THERE!", "SO CLOSE!", "PRETTY CLOSE!"});
        return nearMiss;
    }
    static const auto good = localized({"EXCELLENT!", "AWESOME!", "LOVELY!", "PERFECT!", "BRILLIANT!", "WONDERFUL!"});
    return good;
}

std::string CongratsWord::getRandomCongrats(Type type) {
    const std::vector<std::string>& words = getCongrats(type);
    // The highest index is one less than the size: five words give 0 to 4. The list must not be
    // empty.
    return words[random::integer(0, static_cast<int>(words.size()) - 1)];
}

bool CongratsWord::init(Type type) {
    const Label::Type fontType = shouldUseTTF() ? Label::Type::kTTF : Label::Type::kSystemFont;
    if (!Label::init(fontType, defaultBoldFontName(), 72, getRandomCongrats(type))) return false;
    setTextColor(kBlack);
    Align(this).center({0, 450});
    return true;
}

}  // namespace voui
