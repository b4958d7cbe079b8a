#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/io/Bytes.h"

namespace orrin {

using XxteaKey = std::array<std::uint32_t, 4>;

/// The block cipher itself, in place. A block of fewer than two words stays as it is.
void xxteaEncryptWords(std::span<std::uint32_t> block, const XxteaKey& key);
void xxteaDecryptWords(std::span<std::uint32_t> block, const XxteaKey& key);

/// The cipher over bytes: they are packed into little-endian words, followed by one word that holds their number.
/// The key is cut, or padded with zeros, to 16 bytes.
engine::Bytes xxtea_encrypt(engine::ByteView plain, engine::ByteView key);
/// Nothing when that last word does not fit the size, as happens with another key.
std::optional<engine::Bytes> xxtea_decrypt(engine::ByteView cipher, engine::ByteView key);

}  // namespace orrin
