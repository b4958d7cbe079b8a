#pragma once

#include <string>

namespace test::disk {

/// A layer over SQLite's own file layer, for tests that make the disk refuse a database's writes. Once installed, it is
/// SQLite's default for every connection opened from then on, and does what the real one does while nothing is refused.
/// Writes, syncs and truncates are counted together, from 1, on every thread; each refused one fails with SQLITE_FULL,
/// as on a full disk. The files whose paths begin with `spared` (none when empty) are neither counted nor refused.
/// Every function may be called from any thread.
void install(const std::string& spared = {});

/// The writes, syncs and truncates made since `install`.
int calls();

/// From now on, the calls numbered `first` to `first + count - 1` (as `calls` counts them) are refused; those after
/// them find room again.
void refuse(int first, int count);

/// Gives all the room back: nothing more is refused.
void giveRoom();

}  // namespace test::disk
