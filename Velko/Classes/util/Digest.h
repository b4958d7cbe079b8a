#pragma once

#include <string>
#include <string_view>

namespace orrin {

/// The MD5 digest as 24 characters of Base64, the form in which the server announces its files.
std::string computeMD5(std::string_view text);

/// The same for a file's bytes; empty when it cannot be read.
std::string computeFileMD5(const std::string& path);

}  // namespace orrin

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string md5(std::string_view text);
