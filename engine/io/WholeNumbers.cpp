/*
 * Takes numbers from parsed JSON only when they are whole and within a rule's bounds, and logs one
 * line for each refusal. `isWholeWithin` decides on the value in its stored form, before anything
 * is converted, and `wholeOf` converts only what passed. The single reader and the list reader
 * share both, so they accept the same numbers.
 */
#include "engine/io/WholeNumbers.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// Enough of a refused value for the log to tell what it was; a hostile one may be megabytes long.
std::string shown(const Json& value) {
    constexpr std::size_t kMostShown = 40;
    std::string text = dumpJson(value);
    // A text of 41 characters or more is logged as its first 40 and the dots.
    if (text.size() > kMostShown) text = text.substr(0, kMostShown) + "...";
    return text;
}

bool isWholeWithin(const Json& value, const WholeRule& rule) {
    // Asked first because an unsigned value also counts as an integer: read as signed,
    // 18446744073709551615 would become -1 and could pass the bounds.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return std::in_range<std::int64_t>(number) && static_cast<std::int64_t>(number) >= rule.least &&
               static_cast<std::int64_t>(number) <= rule.most;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= rule.least && number <= rule.most;
    }
    if (value.is_number_float()) {
        // The game's bounds lie far inside the doubles that hold every integer exactly.
        const double number = value.get<double>();
        // 3.0 passes as 3 and 3.5 fails the comparison with its truncation; 1e300 is whole but
        // fails the upper bound, which keeps the later cast to an integer defined.
        return std::isfinite(number) && number == std::trunc(number) && number >= static_cast<double>(rule.least) &&
               number <= static_cast<double>(rule.most);
    }
    return false;
}

/// For a value that isWholeWithin() has taken.
std::int64_t wholeOf(const Json& value) {
    return value.is_number_float() ? static_cast<std::int64_t>(value.get<double>()) : value.get<std::int64_t>();
}

void refuse(std::string_view key, const WholeRule& rule, const Json& value, const char* verb) {
    // The key is printed by its length, since a string view need not end in a zero byte.
    log::warn("%s: \"%.*s\" %s %s, which is not a whole number from %lld to %lld, and %s", rule.source,
              static_cast<int>(key.size()), key.data(), verb, shown(value).c_str(), static_cast<long long>(rule.least),
              static_cast<long long>(rule.most), rule.outcome);
}

}  // namespace

std::optional<std::int64_t> readWholeNumber(const Json& value, std::string_view key, const WholeRule& rule) {
    if (!isWholeWithin(value, rule)) {
        refuse(key, rule, value, "is");
        return std::nullopt;
    }
    return wholeOf(value);
}

std::optional<std::vector<int>> readWholeList(const Json& json, std::string_view key, const WholeRule& rule,
                                              std::size_t mostEntries) {
    const Json& list = member(json, key);
    // A missing member reads as null too, so both give an empty list without a log line.
    if (list.is_null()) return std::vector<int>();
    if (!list.is_array()) {
        log::warn("%s: \"%.*s\" is %s, which is no list, and %s", rule.source, static_cast<int>(key.size()), key.data(),
                  shown(list).c_str(), rule.outcome);
        return std::nullopt;
    }
    // Compared before anything is reserved or read, so a list that is too long costs one line.
    if (list.size() > mostEntries) {
        log::warn("%s: \"%.*s\" has %zu entries, more than the %zu that it may have, and %s", rule.source,
                  static_cast<int>(key.size()), key.data(), list.size(), mostEntries, rule.outcome);
        return std::nullopt;
    }
    std::vector<int> numbers;
    numbers.reserve(list.size());
    for (const Json& entry : list) {
        if (!isWholeWithin(entry, rule)) {
            refuse(key, rule, entry, "holds");
            return std::nullopt;
        }
        // The cast loses nothing as long as the rule's bounds fit an int.
        numbers.push_back(static_cast<int>(wholeOf(entry)));
    }
    return numbers;
}

}  // namespace engine
