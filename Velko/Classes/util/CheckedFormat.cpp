/*
 * Formats text from untyped data by parsing each conversion itself and handing snprintf one
 * rebuilt conversion with one argument of matching type. tryFormat walks the format,
 * readConversion takes a conversion apart, convert checks it against the argument, and print
 * produces the text. A mismatch anywhere gives an empty result for the whole call, never a partly
 * filled text.
 */
#include "Velko/Classes/util/CheckedFormat.h"

#include <cstdio>

namespace orrin {
namespace {

constexpr std::string_view kDigits = "0123456789";
/// Of a position, width or precision: data must not be able to ask for megabytes of padding.
constexpr size_t kMaxDigits = 3;

struct Conversion {
    std::optional<size_t> position;  ///< From 1, as written before the '$'.
    std::string options;             ///< Flags, width and precision.
    char kind = 0;
};

/// Removes the leading run of characters from `set` and returns it.
std::string_view take(std::string_view& text, std::string_view set) {
    const auto run = text.substr(0, text.find_first_not_of(set));
    text.remove_prefix(run.size());
    return run;
}

bool skip(std::string_view& text, char expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(1);
    return true;
}

/// Consumes what follows a '%'.
std::optional<Conversion> readConversion(std::string_view& text) {
    Conversion conversion;

    // Digits after '%' may be a position or a width, and only a '$' tells them apart. Reading from
    // a copy leaves "%2d" untouched for the width below, while "%2$d" moves on past the '$'.
    auto ahead = text;
    if (const auto digits = take(ahead, kDigits); !digits.empty() && digits.size() <= kMaxDigits && skip(ahead, '$')) {
        conversion.position = std::stoul(std::string(digits));
        text = ahead;
    }

    conversion.options = take(text, "-+ 0");
    const auto width = take(text, kDigits);
    if (width.size() > kMaxDigits) return std::nullopt;
    conversion.options += width;
    if (skip(text, '.')) {
        const auto precision = take(text, kDigits);
        if (precision.size() > kMaxDigits) return std::nullopt;
        conversion.options.append(".").append(precision);
    }

    // Written modifiers are dropped; convert passes the one that fits the stored type.
    take(text, "hlzjt");  // Arguments know their own size.
    if (text.empty()) return std::nullopt;
    conversion.kind = text.front();
    text.remove_prefix(1);
    return conversion;
}

template <typename Value>
std::string print(const Conversion& conversion, std::string_view lengthModifier, Value value) {
    const auto format = std::string("%").append(conversion.options).append(lengthModifier) + conversion.kind;
    // The first call only measures. The second writes the terminating zero too, hence the size
    // plus one, which lands on the string's own terminator.
    std::string text(static_cast<size_t>(std::snprintf(nullptr, 0, format.c_str(), value)), '\0');
    std::snprintf(text.data(), text.size() + 1, format.c_str(), value);
    return text;
}

std::optional<std::string> convert(const Conversion& conversion, const FormatArg& arg) {
    const auto isOneOf = [&](std::string_view kinds) { return kinds.find(conversion.kind) != std::string_view::npos; };
    constexpr std::string_view kRealKinds = "fFeEgG";

    if (const auto* integer = std::get_if<long long>(&arg.value)) {
        if (isOneOf("diuxXo")) return print(conversion, "ll", *integer);
        // A whole number may fill a real conversion, "%.1f" with 7 giving "7.0". The reverse is
        // refused: a double does not fit "%d".
        if (isOneOf(kRealKinds)) return print(conversion, "", static_cast<double>(*integer));
    } else if (const auto* real = std::get_if<double>(&arg.value)) {
        if (isOneOf(kRealKinds)) return print(conversion, "", *real);
    } else if (conversion.kind == 's') {
        // The view need not end in a zero, so it is copied; the temporary lives until print has
        // returned.
        return print(conversion, "", std::string(std::get<std::string_view>(arg.value)).c_str());
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> tryFormat(std::string_view format, FormatArgs args) {
    std::string result;
    size_t next = 1;
    for (auto percent = format.find('%'); percent != std::string_view::npos; percent = format.find('%')) {
        result += format.substr(0, percent);
        format.remove_prefix(percent + 1);
        if (skip(format, '%')) {
            result += '%';
            continue;
        }

        const auto conversion = readConversion(format);
        if (!conversion) return std::nullopt;
        // Explicit positions do not advance the counter: "%2$s: %d%%" with 7 and "Box" gives "Box:
        // 7%".
        const size_t position = conversion->position ? *conversion->position : next++;
        // Stray percent signs often end here: in "100% sure" the space reads as a flag and 's' as
        // the kind, which without arguments has nothing to print.
        if (position < 1 || position > args.size()) return std::nullopt;
        const auto text = convert(*conversion, args.begin()[position - 1]);
        if (!text) return std::nullopt;
        result += *text;
    }
    return result.append(format);
}

}  // namespace orrin
