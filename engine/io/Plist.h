#pragma once

#include <string>
#include <string_view>

#include "engine/io/JsonFwd.h"

namespace engine {

/// An XML property list as JSON: dict is an object, integer and real are numbers, and data and date stay texts.
/// Null when the text is no property list.
Json parsePlist(std::string_view xml);

/// Reads and parses a file; null, with a log line, when it is malformed, and null when it is missing.
Json readPlist(const std::string& name);

}  // namespace engine
