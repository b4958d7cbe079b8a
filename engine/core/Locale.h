#pragma once

#include <string>

namespace engine {

/// The language that the system is set to, in the form "pt_BR" or "pt". "C" or empty when it names none.
std::string getDeviceLocale();

}  // namespace engine
