#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Bytes.h"

namespace engine {

using Md5Digest = std::array<std::uint8_t, 16>;

/// Nothing when the cryptography library cannot be loaded, which has been logged: no digest is then made at all,
/// rather than one that would match every other.
std::optional<Md5Digest> md5Digest(ByteView bytes);
/// Nothing when the file cannot be read or its digest made.
std::optional<Md5Digest> md5OfFile(const std::string& name);
/// 32 lower-case hexadecimal digits; empty when the digest cannot be made, which matches no digest.
std::string md5Hex(std::string_view text);
/// SHA-256 as 64 lower-case hexadecimal digits; empty when the digest cannot be made.
std::string sha256Hex(std::string_view text);

/// Lower case, two digits a byte.
std::string toHex(ByteView bytes);
/// The standard alphabet, with "=" fill. Empty when the cryptography library cannot be loaded.
std::string toBase64(ByteView bytes);
/// White space is skipped. Nothing for a malformed text, or when the cryptography library cannot be loaded.
std::optional<Bytes> fromBase64(std::string_view text);

}  // namespace engine
