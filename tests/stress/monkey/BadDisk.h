#pragma once

#include <cstddef>
#include <string>

/// Both act on the whole process, below the game and its libraries.
namespace stress::disk {

/// From now on a write fails when it gets this far into a file, as it does on a disk that runs full.
void failBeyond(std::size_t bytes);
void recover();

/// Kills the process the moment that a file directly in `folder` is made, written, renamed or removed for the
/// `count`th time: in the middle of a save, where a kill by the clock seldom lands.
void dieAtChange(const std::string& folder, int count);

}  // namespace stress::disk
