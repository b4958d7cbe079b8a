#pragma once

#include <string>
#include <string_view>

namespace orrin {

/// The MD5 digest as 24 characters of Base64, the form in which the server announces its files. Empty when the digest
/// cannot be made, which must never count as a match.
std::string computeMD5(std::string_view text);

/// The same for a file's bytes; empty when it cannot be read or its digest made.
std::string computeFileMD5(const std::string& path);

}  // namespace orrin

/// The MD5 digest as 32 lower-case hexadecimal digits; empty when it cannot be made.
std::string md5(std::string_view text);
