#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/io/Bytes.h"
#include "engine/io/JsonFwd.h"

// Tolerant readers: whatever a file or a server holds, nothing here throws. A value that is missing, of another kind
// or out of the range of the wanted type counts as absent.
namespace engine {

/// Strict JSON text. Nothing for a malformed or absurdly nested document.
std::optional<Json> tryParseJson(std::string_view text);
/// Exactly one MessagePack value. Nothing for a malformed or absurdly nested document.
std::optional<Json> tryParseMsgPack(ByteView bytes);
/// Compact text. Bytes that are not UTF-8 become replacement characters.
std::string dumpJson(const Json& json);
Bytes toMsgPack(const Json& json);

/// The member `key`; a null value when there is none or `json` is no object. Calls chain safely.
const Json& member(const Json& json, std::string_view key);
/// The element at `index`; a null value when there is none or `json` is no array.
const Json& element(const Json& json, std::size_t index);
/// The member `key` when it is an array, else an empty array: always safe to loop over.
const Json& optArray(const Json& json, std::string_view key);
/// The member `key` when it is an object, else an empty object.
const Json& optObject(const Json& json, std::string_view key);

namespace detail {
template <class T>
constexpr bool kIsVector = false;
template <class T>
constexpr bool kIsVector<std::vector<T>> = true;
}  // namespace detail

/// `json` as a T: a bool, number, enum, text, vector of those, or any record with a `from_json`. Fractions are cut off
/// for integers. A vector is read whole or not at all.
template <class T>
std::optional<T> tryGet(const Json& json) {
    if constexpr (std::is_same_v<T, bool>) {
        if (json.is_boolean()) return json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        if (const auto number = tryGet<std::underlying_type_t<T>>(json)) return static_cast<T>(*number);
    } else if constexpr (std::is_integral_v<T>) {
        if (json.is_number_unsigned()) {
            if (const auto number = json.get<std::uint64_t>(); std::in_range<T>(number)) return static_cast<T>(number);
        } else if (json.is_number_integer()) {
            if (const auto number = json.get<std::int64_t>(); std::in_range<T>(number)) return static_cast<T>(number);
        } else if (json.is_number_float()) {
            const double number = std::trunc(json.get<double>());
            const double end = std::ldexp(1.0, std::numeric_limits<T>::digits);
            if (number >= (std::is_signed_v<T> ? -end : 0.0) && number < end) return static_cast<T>(number);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (json.is_number()) {
            const double number = json.get<double>();
            if (std::abs(number) <= std::numeric_limits<T>::max()) return static_cast<T>(number);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_string()) return json.get<std::string>();
    } else if constexpr (detail::kIsVector<T>) {
        if (!json.is_array()) return std::nullopt;
        T values;
        values.reserve(json.size());
        for (const Json& item : json) {
            auto value = tryGet<typename T::value_type>(item);
            if (!value) return std::nullopt;
            values.push_back(std::move(*value));
        }
        return values;
    } else if (!json.is_null()) {
        try {
            return std::optional<T>(std::in_place, json.get<T>());
        } catch (const Json::exception&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

/// The member `key` as a T, or nothing.
template <class T>
std::optional<T> tryGet(const Json& json, std::string_view key) {
    return tryGet<T>(member(json, key));
}

/// The member `key` as a T, or `fallback`: `opt<int>(json, "id")`, `opt(json, "scale", 1.0f)`.
template <class T>
requires(!std::is_pointer_v<T>) T opt(const Json& json, std::string_view key, T fallback = T()) {
    auto value = tryGet<T>(json, key);
    return value ? std::move(*value) : std::move(fallback);
}

inline std::string opt(const Json& json, std::string_view key, const char* fallback) {
    return opt<std::string>(json, key, fallback);
}

/// Overwrites `field` with the member `key` when that can be read; otherwise the field keeps its default.
template <class T>
bool readField(const Json& json, std::string_view key, T& field) {
    auto value = tryGet<T>(json, key);
    if (value) field = std::move(*value);
    return value.has_value();
}

}  // namespace engine
