#pragma once

#include <string>

namespace orrin {

/// Whether the text is an address of at most 100 ASCII characters, with a dot in its domain.
bool isEmailAddress(const std::string& text);

}  // namespace orrin
