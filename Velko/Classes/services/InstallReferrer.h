#pragma once

#include <string>

// Tells the server, once, where the install came from. Safe from any thread.
namespace orrin {

bool isInstallReferrerReported();
/// `details` is JSON text. After a failure the Java side may report again.
void reportInstallReferrer(const std::string& details);

}  // namespace orrin
