#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace orrin {

/// One argument of the checked formatter. A text is borrowed for the length of the call.
struct FormatArg {
    FormatArg(std::integral auto number) : value(static_cast<long long>(number)) {}
    FormatArg(std::floating_point auto number) : value(static_cast<double>(number)) {}
    FormatArg(const char* text) : value(std::string_view(text)) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}
    FormatArg(std::string_view text) : value(text) {}

    std::variant<long long, double, std::string_view> value;
};

using FormatArgs = std::initializer_list<FormatArg>;

/// printf for formats that come from data: string tables, layouts, downloaded bundles. It knows the integer, floating
/// point and text conversions, with flags, width, precision and positions ("%2$02d"). Empty when a conversion is of
/// another kind, has no argument, or does not suit its argument; spare arguments are fine.
std::optional<std::string> tryFormat(std::string_view format, FormatArgs args);

/// `format` filled with the arguments, or `builtIn` filled with them when `format` does not fit.
template <typename... Args>
std::string formatChecked(std::string_view format, std::string_view builtIn, const Args&... args) {
    if (auto text = tryFormat(format, {args...})) return *std::move(text);
    return tryFormat(builtIn, {args...}).value_or(std::string(builtIn));
}

}  // namespace orrin
