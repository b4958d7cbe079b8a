#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Bytes.h"

namespace engine {

using Md5Digest = std::array<std::uint8_t, 16>;

Md5Digest md5Digest(ByteView bytes);
/// Nothing when the file cannot be read.
std::optional<Md5Digest> md5OfFile(const std::string& name);
/// 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view text);

/// Lower case, two digits a byte.
std::string toHex(ByteView bytes);
/// The standard alphabet, with "=" fill.
std::string toBase64(ByteView bytes);
/// White space is skipped. Nothing for a malformed text.
std::optional<Bytes> fromBase64(std::string_view text);

}  // namespace engine
