/*
 * Splits, formats and replaces text, and picks file names out of paths.
 */
#include "Velko/Classes/util/TextUtils.h"

#include <cstdarg>
#include <cstdio>
#include <iterator>

#include "engine/io/Files.h"

namespace orrin {

std::vector<std::string> split(std::string_view text, char delimiter) {
    std::vector<std::string> pieces;
    split(text, delimiter, std::back_inserter(pieces));
    return pieces;
}

std::string to_string(const char* format, ...) {
    char buffer[128] = {};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    return buffer;
}

void replaceAll(std::string& text, std::string_view pattern, std::string_view replacement) {
    // An empty pattern is found at every position, so the loop below would never end.
    if (pattern.empty()) return;
    // The search resumes behind the inserted text, so a replacement may contain the pattern: "a"
    // to "aa" turns "aba" into "aabaa" and stops.
    for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replacement.size())) {
        text.replace(at, pattern.size(), replacement);
    }
}

std::string baseFileName(const std::string& path) {
    if (engine::files::directory(path).empty() || engine::files::extension(path).empty()) return {};
    return engine::files::fileName(path);
}

}  // namespace orrin
