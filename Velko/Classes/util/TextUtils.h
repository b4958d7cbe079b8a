#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orrin {

/// Writes the pieces between delimiters to `out`. Empty pieces count, except the one after a final delimiter.
template <typename Out>
void split(std::string_view text, char delimiter, Out out) {
    while (!text.empty()) {
        const auto end = text.find(delimiter);
        *out++ = std::string(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

std::vector<std::string> split(std::string_view text, char delimiter);

/// The numbers of a range in decimal, with `separator` between them.
template <typename Iterator>
std::string join(Iterator first, Iterator last, std::string_view separator) {
    std::string text;
    for (auto it = first; it != last; ++it) {
        if (it != first) text += separator;
        text += std::to_string(*it);
    }
    return text;
}

/// printf, cut to 127 bytes. For formats written in the code; those from data go through `formatChecked` or `L_FMT`.
[[gnu::format(printf, 1, 2)]] std::string to_string(const char* format, ...);

/// Left to right; what has been put in is not searched again.
void replaceAll(std::string& text, std::string_view pattern, std::string_view replacement);

/// "photo.jpg" for "data/img/photo.jpg". Empty for a path without a folder or without an extension.
std::string baseFileName(const std::string& path);

}  // namespace orrin
