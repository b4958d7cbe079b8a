#include "engine/io/CryptoLibrary.h"

namespace engine {

bool CryptoLibrary::load() {
    SharedLibrary library("libcrypto.so.3", "levels, downloads and accounts, which need digests, fail");
    library.find(digest, "EVP_Digest");
    library.find(md5, "EVP_md5");
    library.find(encodeBlock, "EVP_EncodeBlock");
    library.find(decodeBlock, "EVP_DecodeBlock");
    library.find(sha256, "SHA256");
    library.find(randBytes, "RAND_bytes");
    decltype(&OPENSSL_init_crypto) setUp = nullptr;
    library.find(setUp, "OPENSSL_init_crypto");
    if (!library.isWhole()) return false;
    // The first set-up decides whether the library tidies itself up at exit, which it would do even while the HTTP
    // client's thread is still in it. So it leaves that to the system. Digests need no configuration file; the HTTP
    // library's set-up of TLS reads it.
    setUp(OPENSSL_INIT_NO_ATEXIT | OPENSSL_INIT_NO_LOAD_CONFIG, nullptr);
    return true;
}

}  // namespace engine
