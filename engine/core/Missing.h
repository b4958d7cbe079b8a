#pragma once

#include <string>
#include <vector>

namespace engine {

/// Records an asset or string key that was asked for and not found, and logs it once. Safe from any thread.
void reportMissing(const std::string& name);

/// The names reported since the last call, sorted.
std::vector<std::string> takeMissing();

}  // namespace engine
