/*
 * Makes MD5 and SHA-256 digests and converts bytes to hexadecimal, and to Base64 and back. Except
 * for the hexadecimal step, the work goes through the functions of `CryptoLibrary::get()`, and a
 * null table gives an empty result instead of a digest. The text forms build on the raw ones:
 * `md5Hex` passes the bytes of `md5Digest` to `toHex`.
 */
#include "engine/io/Digest.h"

#include <cctype>

#include "engine/io/CryptoLibrary.h"
#include "engine/io/Files.h"

namespace engine {

std::optional<Md5Digest> md5Digest(ByteView bytes) {
    const CryptoLibrary* crypto = CryptoLibrary::get();
    Md5Digest digest{};
    if (!crypto || crypto->digest(bytes.data(), bytes.size(), digest.data(), nullptr, crypto->md5(), nullptr) != 1) {
        return std::nullopt;
    }
    return digest;
}

std::optional<Md5Digest> md5OfFile(const std::string& name) {
    const std::int64_t size = files::size(name);
    if (size < 0) return std::nullopt;
    const Bytes bytes = files::read(name);
    // A failed read gives no bytes, as an empty file does; only the size tells them apart.
    if (std::ssize(bytes) != size) return std::nullopt;
    return md5Digest(bytes);
}

std::string md5Hex(std::string_view text) {
    const auto digest = md5Digest(asBytes(text));
    return digest ? toHex(*digest) : std::string();
}

std::string sha256Hex(std::string_view text) {
    const CryptoLibrary* crypto = CryptoLibrary::get();
    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest{};
    if (!crypto || !crypto->sha256(asBytes(text).data(), text.size(), digest.data())) return {};
    return toHex(digest);
}

std::string toHex(ByteView bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

std::string toBase64(ByteView bytes) {
    const CryptoLibrary* crypto = CryptoLibrary::get();
    if (!crypto) return {};
    // Four letters for every three bytes begun, and one for the terminating zero that the encoder
    // writes: 5 bytes need 8 + 1. The count returned leaves that zero out.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(crypto->encodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(asText(text));
}

std::optional<Bytes> fromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](unsigned char letter) { return std::isspace(letter); });
    if (packed.empty()) return Bytes();
    // Counts from the first "=" to the end, so "ab=c" gives 2 and fails on its last letter.
    const std::size_t fill = packed.size() - std::min(packed.find('='), packed.size());
    if (packed.size() % 4 != 0 || fill > 2 || (fill > 0 && packed.back() != '=')) return std::nullopt;
    const CryptoLibrary* crypto = CryptoLibrary::get();
    if (!crypto) return std::nullopt;

    Bytes bytes(packed.size() / 4 * 3);
    const int count = crypto->decodeBlock(bytes.data(), asBytes(packed).data(), static_cast<int>(packed.size()));
    if (count != std::ssize(bytes)) return std::nullopt;
    // The decoder turns fill into zero bytes: "TQ==" decodes to 3, of which 1 stays.
    bytes.resize(bytes.size() - fill);
    return bytes;
}

}  // namespace engine
