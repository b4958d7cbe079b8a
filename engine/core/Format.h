#pragma once

#include <cstdarg>
#include <string>

namespace engine {

/// printf into a string. For formats written in the code, which the compiler checks; never for ones read from data.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, va_list arguments);

}  // namespace engine
