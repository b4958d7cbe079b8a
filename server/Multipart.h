#pragma once

#include <string_view>

#include "server/Http.h"

namespace server {

/// The parts of a multipart/form-data body, by field name; none when the body is of another type or is cut short.
/// The HTTP library's own reader turns the game's uploads away, because they begin with a line break.
std::map<std::string, Request::FormPart> parseForm(std::string_view contentType, std::string_view body);

}  // namespace server
