#pragma once

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace engine {

/// The cryptography library's functions that the game and the local server use: digests, Base64 and random tokens.
/// The library is loaded by the first digest rather than with the program, which would make the first frame wait
/// for it.
struct CryptoLibrary {
    /// Loaded by the first call, from whichever thread; null from then on when the library cannot be loaded, which
    /// has been logged. Whatever else sets the library up (the HTTP library, the local server's module) calls this
    /// first, so that the set-up is the game's.
    static const CryptoLibrary* get();

    decltype(&EVP_Digest) digest = nullptr;
    decltype(&EVP_md5) md5 = nullptr;
    decltype(&EVP_EncodeBlock) encodeBlock = nullptr;
    decltype(&EVP_DecodeBlock) decodeBlock = nullptr;
    decltype(&SHA256) sha256 = nullptr;
    decltype(&RAND_bytes) randBytes = nullptr;
};

}  // namespace engine
