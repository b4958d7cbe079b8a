#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

namespace engine {

/// The character that starts at byte `at`, which is moved past it. A broken sequence reads as U+FFFD.
inline char32_t decodeUtf8(std::string_view text, size_t& at) {
    constexpr char32_t kReplacement = 0xFFFD, kLastCharacter = 0x10FFFF;
    const uint8_t lead = text[at++];
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (at == text.size() || std::countl_one(uint8_t(text[at])) != 1) return kReplacement;
        character = character << 6 | (text[at++] & 0x3F);
    }
    return character <= kLastCharacter ? character : kReplacement;
}

/// As much of the text's beginning as fits in `maxBytes` without splitting a character.
inline std::string_view truncateUtf8(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    while (maxBytes > 0 && std::countl_one(uint8_t(text[maxBytes])) == 1) --maxBytes;
    return text.substr(0, maxBytes);
}

}  // namespace engine
