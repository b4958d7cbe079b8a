#pragma once

#include <functional>
#include <string>

/// Hooks on the system calls with which the engine changes files, for tests that kill a process between two steps of
/// a change, hold a write up while the disk is slow, or find no room on the disk. The test program's own `unlink`,
/// `rename`, `fdatasync` and the calls that make a file grow take the place of the C library's, and do what the
/// library's do while nothing is set. Every function may be called from any thread.
///
/// Built alone as the module `no-room`, and preloaded, they find no room for another program, such as the game: while
/// the file that `TRUNDLE_NO_ROOM` names exists, it holds the folder in which files cannot grow.
namespace test::calls {

/// From now on, the process is killed with SIGKILL just before its `nth` unlink or rename (both counted, from 1, and
/// so is each file or folder that a removal of a whole folder takes), as a kill at that moment would.
void killBefore(int nth);
/// How many unlinks and renames have been made since `killBefore`, or since the start.
int changesMade();

/// Each flush runs `hook` first, on the thread that flushes; none when empty.
void onFlush(std::function<void()> hook);

/// Holds up flushes: the first `count` of them from now on wait until `release`, one `release` each.
class FlushGate {
public:
    explicit FlushGate(int count = 1);
    FlushGate(const FlushGate&) = delete;
    FlushGate& operator=(const FlushGate&) = delete;
    /// Lets every flush go.
    ~FlushGate();

    /// Blocks until the `nth` held flush (from 1) waits at the gate.
    void awaitHeld(int nth) const;
    /// Lets the oldest held flush go on.
    void release();
};

/// While it lives, no file inside `folder` (a path that ends with a slash) may grow, as on a disk with no room left:
/// `write`, `pwrite`, `fallocate` and `mkdir` fail with ENOSPC, and so does an `ftruncate` that lengthens a file.
/// Whatever only shortens or removes a file goes on. One at a time.
class NoRoom {
public:
    explicit NoRoom(const std::string& folder);
    NoRoom(const NoRoom&) = delete;
    NoRoom& operator=(const NoRoom&) = delete;
    /// The room comes back.
    ~NoRoom();
};

}  // namespace test::calls
