#pragma once

#include <cstdint>
#include <string>

/// Whether the disk has room for the player's state. The state writes and the databases tell of each write that the
/// disk refused for lack of room, and of each that it took again, so that the game can tell the player once when their
/// progress can no longer be saved and once when it is saved again. Every function may be called from any thread.
namespace engine::room {

/// The error numbers that mean "no room": a full disk or a spent quota.
bool meansNoRoom(int error);

/// A write of `path` was refused for lack of room; it stays refused until `written` is told of the same path.
void refused(const std::string& path);
/// A write of `path` reached the disk, or the path no longer needs one (removed, moved away).
void written(const std::string& path);

/// True while any path's newest write was refused for lack of room.
bool isOut();
/// The folder of the first path that is refused now, for the player's message; empty while none is.
std::string where();
/// Counts the changes of `isOut`, so that a watcher that polls it tells the player once per change.
std::uint64_t changes();

/// Forgets every refusal; for tests and for a new data folder.
void reset();

}  // namespace engine::room
