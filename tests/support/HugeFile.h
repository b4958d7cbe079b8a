#pragma once

#include <functional>
#include <string>

namespace test {

/// The size of a file that `makeHugeFile` leaves: far more than any state, or than a phone's game may hold.
constexpr long long kHugeFileBytes = 4LL << 30;

/// Writes `start` at `path` and then leaves nothing up to `kHugeFileBytes`, as a damaged disk may. Sparse: it takes
/// no room on the disk, but its whole size in memory if it were read. False when it could not be made.
bool makeHugeFile(const std::string& path, const std::string& start);

/// Runs `check` in a child process that has too little memory to read such a file whole, and answers what it
/// answered; false also when the child died. The sanitizers map far more than that for their own, so under them the
/// child has the memory of any other. Fork it while no thread of the program holds a lock, as before any state write.
bool withLittleMemory(const std::function<bool()>& check);

}  // namespace test
