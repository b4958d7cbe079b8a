/*
 * Formats in two passes, the first to measure the text and the second to write it into a string of
 * that length.
 */
#include "engine/core/Format.h"

#include <cstdio>

namespace engine {

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string formatList(const char* pattern, va_list arguments) {
    if (!pattern) return {};
    // Measuring uses up a `va_list`, so it works on a copy.
    va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, measuring);
    va_end(measuring);
    if (length <= 0) return {};

    std::string text(length, '\0');
    // The extra byte is for the terminator, which lands on the string's own.
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

}  // namespace engine
