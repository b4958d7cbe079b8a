#include "Velko/Classes/text/KoreanParticles.h"

#include <string_view>

#include "engine/text/Utf8.h"

namespace orrin {
namespace {

constexpr std::string_view kMarker = "(으)로";

/// How the reading of a word ends, which is all that the particle depends on.
enum class Ending { kVowel, kRieul, kConsonant, kUnknown };

/// The last sound of each digit's Sino-Korean reading: 영 일 이 삼 사 오 육 칠 팔 구.
constexpr Ending kDigitEndings[10] = {Ending::kConsonant, Ending::kRieul, Ending::kVowel,     Ending::kConsonant,
                                      Ending::kVowel,     Ending::kVowel, Ending::kConsonant, Ending::kRieul,
                                      Ending::kRieul,     Ending::kVowel};

/// A number that ends in zeros is read up to the unit of its last digit that is not: 십 백 천 for one to three zeros,
/// then 만 (10⁴), 억 (10⁸), 조 (10¹²) and 경 (10¹⁶) for each four more.
Ending endingOfZeros(size_t zeros) {
    if (zeros < 4) return Ending::kConsonant;
    return zeros / 4 == 3 ? Ending::kVowel : Ending::kConsonant;
}

/// The ending of the number whose digits, perhaps grouped by commas, end `text`.
Ending endingOfNumber(std::string_view text) {
    size_t zeros = 0;
    bool sawDigit = false;
    for (size_t at = text.size(); at-- > 0;) {
        const char c = text[at];
        if (c == ',' && sawDigit) continue;
        if (c < '0' || c > '9') break;
        sawDigit = true;
        if (c != '0') return zeros == 0 ? kDigitEndings[c - '0'] : endingOfZeros(zeros);
        ++zeros;
    }
    return sawDigit ? kDigitEndings[0] : Ending::kUnknown;
}

/// A Hangul syllable carries its final consonant, if any, in its code point.
Ending endingOfSyllable(std::string_view text) {
    constexpr char32_t kFirstSyllable = U'가';
    constexpr char32_t kLastSyllable = U'힣';
    constexpr int kFinals = 28;
    constexpr int kRieulFinal = 8;
    if (text.empty()) return Ending::kUnknown;
    size_t at = text.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    const char32_t syllable = engine::decodeUtf8(text, at);
    if (syllable < kFirstSyllable || syllable > kLastSyllable) return Ending::kUnknown;
    const int finalConsonant = int(syllable - kFirstSyllable) % kFinals;
    if (finalConsonant == 0) return Ending::kVowel;
    return finalConsonant == kRieulFinal ? Ending::kRieul : Ending::kConsonant;
}

}  // namespace

std::string fitKoreanParticles(std::string text) {
    for (size_t at = text.find(kMarker); at != std::string::npos; at = text.find(kMarker, at + 1)) {
        const std::string_view before(text.data(), at);
        Ending ending = endingOfNumber(before);
        if (ending == Ending::kUnknown) ending = endingOfSyllable(before);
        if (ending == Ending::kUnknown) continue;
        text.replace(at, kMarker.size(), ending == Ending::kConsonant ? "으로" : "로");
    }
    return text;
}

}  // namespace orrin
