#include "engine/io/CryptoLibrary.h"

#include "engine/core/SharedLibrary.h"

namespace engine {
namespace {

const CryptoLibrary* load() {
    static CryptoLibrary functions;
    SharedLibrary library("libcrypto.so.3", "levels, downloads and accounts, which need digests, fail");
    library.find(functions.digest, "EVP_Digest");
    library.find(functions.md5, "EVP_md5");
    library.find(functions.encodeBlock, "EVP_EncodeBlock");
    library.find(functions.decodeBlock, "EVP_DecodeBlock");
    library.find(functions.sha256, "SHA256");
    library.find(functions.randBytes, "RAND_bytes");
    return library.isWhole() ? &functions : nullptr;
}

}  // namespace

const CryptoLibrary* CryptoLibrary::get() {
    static const CryptoLibrary* const library = load();
    return library;
}

}  // namespace engine
