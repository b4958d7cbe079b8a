/*
 * Turns the engine's MD5 digests into text, Base64 inside the namespace and hexadecimal outside
 * it. In the Base64 forms a missing digest becomes an empty string.
 */
#include "Velko/Classes/util/Digest.h"

#include "engine/io/Digest.h"

using namespace engine;

namespace orrin {

std::string computeMD5(std::string_view text) {
    const auto digest = md5Digest(asBytes(text));
    return digest ? toBase64(*digest) : std::string();
}

std::string computeFileMD5(const std::string& path) {
    const auto digest = md5OfFile(path);
    return digest ? toBase64(*digest) : std::string();
}

}  // namespace orrin

std::string md5(std::string_view text) {
    return md5Hex(text);
}
