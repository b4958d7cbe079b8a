#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"

// Of the tolerant readers, those for the numbers from outside the game (a server's answer, a code in a link, the
// remote configuration) that the game counts with. Unlike tryGet(), which cuts a fraction off, these take a number only
// when it is exact, and say why they refuse one: a number read as 0 or cut down to fit could pass as a real value.
namespace engine {

/// What such a number must be, and where it came from, for the line that refuses it.
struct WholeRule {
    /// Names the thing that carries the number: "Cloud save", "Reward code".
    const char* source;
    /// Both included.
    std::int64_t least = std::numeric_limits<int>::min();
    std::int64_t most = std::numeric_limits<int>::max();
    /// What the line says becomes of it.
    const char* outcome = "is refused";
};

/// `value` when it is an integer, or a number without a fraction, within the rule's bounds. A fraction, a text, a
/// boolean, a null or 1e300 gives nothing, and one line that names the source, `key` and the value: a null where a
/// number belongs is no number either, and read as 0 it could pass for one.
std::optional<std::int64_t> readWholeNumber(const Json& value, std::string_view key, const WholeRule& rule);

/// Whether `json` is an object that holds `key`, be it null.
inline bool holds(const Json& json, std::string_view key) {
    return json.is_object() && json.contains(key);
}

/// The member `key` as such a number; a missing member gives `fallback`. Nothing is given only for a member that is
/// refused, with its line. The rule's bounds must fit T.
template <class T = int>
std::optional<T> readWhole(const Json& json, std::string_view key, T fallback, const WholeRule& rule) {
    if (!holds(json, key)) return fallback;
    const auto number = readWholeNumber(member(json, key), key, rule);
    return number ? std::optional<T>(static_cast<T>(*number)) : std::nullopt;
}

/// The same for a member that has no fallback: nothing for a missing one too, which says nothing.
template <class T = int>
std::optional<T> readWhole(const Json& json, std::string_view key, const WholeRule& rule) {
    if (!holds(json, key)) return std::nullopt;
    const auto number = readWholeNumber(member(json, key), key, rule);
    return number ? std::optional<T>(static_cast<T>(*number)) : std::nullopt;
}

/// The member `key` as a list of such numbers, of at most `mostEntries`; a missing or null member gives an empty list.
/// The list is refused whole, with one line, when it is no array, is longer, or holds an entry that is refused. The
/// rule's bounds must fit an int.
std::optional<std::vector<int>> readWholeList(const Json& json, std::string_view key, const WholeRule& rule,
                                              std::size_t mostEntries);

}  // namespace engine
