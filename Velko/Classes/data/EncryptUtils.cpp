/*
 * Runs RC4 or XXTEA over raw pointers and sizes, wrapped as views, and returns the result as new
 * bytes.
 */
#include "Velko/Classes/data/EncryptUtils.h"

#include "Velko/Classes/data/RC4.h"
#include "Velko/Classes/data/Xxtea.h"

using namespace engine;

namespace orrin {
namespace {

// A negative size would become a huge `size_t`, so it gives an empty view.
ByteView view(const void* bytes, int size) {
    return size > 0 ? ByteView(static_cast<const std::uint8_t*>(bytes), static_cast<std::size_t>(size)) : ByteView();
}

}  // namespace

Bytes EncryptUtils::RC4_Encrypt(const void* bytes, int size, const void* key, int keySize) {
    const ByteView keyBytes = view(key, keySize);
    if (keyBytes.empty() || keyBytes.size() > RC4::kMaxKeySize) return {};
    const ByteView input = view(bytes, size);
    Bytes output = RC4(keyBytes).KeyStream(size);
    // XOR with the same key stream undoes itself, so decryption is this same call: 0x41 ^ 0x0F =
    // 0x4E, and 0x4E ^ 0x0F = 0x41.
    for (std::size_t i = 0; i < output.size(); ++i) output[i] ^= input[i];
    return output;
}

Bytes EncryptUtils::RC4_Decrypt(const void* bytes, int size, const void* key, int keySize) {
    return RC4_Encrypt(bytes, size, key, keySize);
}

Bytes EncryptUtils::xxtea_Encrypt(const void* bytes, int size, const void* key, int keySize) {
    return xxtea_encrypt(view(bytes, size), view(key, keySize));
}

Bytes EncryptUtils::xxtea_Decrypt(const void* bytes, int size, const void* key, int keySize) {
    // A missing result becomes empty bytes, which a caller cannot tell from an empty plaintext.
    return xxtea_decrypt(view(bytes, size), view(key, keySize)).value_or(Bytes());
}

}  // namespace orrin
