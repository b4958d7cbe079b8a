#pragma once

#include <string>
#include <utility>
#include <vector>

namespace test {

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

/// Writes an archive of (name, content) entries, taking the names as they are. The contents are stored uncompressed,
/// so a test can find and damage them, unless `deflated`, which makes a small archive of a large content.
void writeZip(const std::string& path, const ZipEntries& entries, bool deflated = false);

}  // namespace test
