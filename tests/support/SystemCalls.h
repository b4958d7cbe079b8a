#pragma once

#include <functional>
#include <string>

/// Hooks on the system calls with which the engine changes files, for tests that kill a process between two steps of
/// a change, or hold a write up while the disk is slow. The test program's own `unlink`, `rename` and `fdatasync` take
/// the place of the C library's, and do what the library's do while nothing is set. Every function may be called from
/// any thread.
namespace test::calls {

/// From now on, the process is killed with SIGKILL just before its `nth` unlink or rename (both counted, from 1),
/// as a kill at that moment would.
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

}  // namespace test::calls
