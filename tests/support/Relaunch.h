#pragma once

#include <optional>
#include <string>

namespace test {

/// What a later launch of the game reads as the file at `path`, newest copies and all: read by a process of its own,
/// which knows nothing of what this one holds in memory. Nothing when there is no such file. That process is forked,
/// so call it while the state writes are idle (`writeUnwrittenStates` after the last `writeState`): one in flight holds
/// a lock that the fork would keep for ever.
std::optional<std::string> readAtRelaunch(const std::string& path);

}  // namespace test
