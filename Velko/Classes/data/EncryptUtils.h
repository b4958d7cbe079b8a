#pragma once

#include "engine/io/Bytes.h"

namespace orrin {

/// Two published ciphers, for formats that ask for them. They keep a file from casual eyes; neither is secure.
class EncryptUtils {
public:
    EncryptUtils() = delete;

    /// The key is 1 to 256 bytes long; any other gives an empty result.
    static engine::Bytes RC4_Encrypt(const void* bytes, int size, const void* key, int keySize);
    static engine::Bytes RC4_Decrypt(const void* bytes, int size, const void* key, int keySize);

    /// The key is cut, or padded with zeros, to 16 bytes.
    static engine::Bytes xxtea_Encrypt(const void* bytes, int size, const void* key, int keySize);
    /// Empty when the bytes were not encrypted with this key.
    static engine::Bytes xxtea_Decrypt(const void* bytes, int size, const void* key, int keySize);
};

}  // namespace orrin
