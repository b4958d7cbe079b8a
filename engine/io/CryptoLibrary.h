#pragma once

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "engine/core/SharedLibrary.h"

namespace engine {

/// The cryptography library's functions that the game and the local server use: digests, Base64 and random tokens.
/// The library is loaded by the first digest rather than with the program, which would make the first frame wait
/// for it.
struct CryptoLibrary : LoadedTable<CryptoLibrary> {
    decltype(&EVP_Digest) digest = nullptr;
    decltype(&EVP_md5) md5 = nullptr;
    decltype(&EVP_EncodeBlock) encodeBlock = nullptr;
    decltype(&EVP_DecodeBlock) decodeBlock = nullptr;
    decltype(&SHA256) sha256 = nullptr;
    decltype(&RAND_bytes) randBytes = nullptr;

private:
    friend LoadedTable;
    bool load();
};

}  // namespace engine
