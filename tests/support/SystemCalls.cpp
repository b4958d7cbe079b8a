#include "tests/support/SystemCalls.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>

namespace test::calls {
namespace {

std::atomic<int> changes = 0;
std::atomic<int> killAt = 0;

struct Flushes {
    std::mutex mutex;
    std::condition_variable changed;
    std::function<void()> hook;
    int toHold = 0;    ///< How many flushes from now on the gate holds.
    int held = 0;      ///< How many it has held so far.
    int released = 0;  ///< How many of those it let go.
};

Flushes& flushes() {
    static Flushes* const instance = new Flushes;  // Flushes may come while the program ends.
    return *instance;
}

void beforeChange() {
    const int nth = ++changes;
    if (killAt.load() != 0 && nth == killAt.load()) ::kill(::getpid(), SIGKILL);
}

}  // namespace

void killBefore(int nth) {
    changes = 0;
    killAt = nth;
}

int changesMade() {
    return changes;
}

void onFlush(std::function<void()> hook) {
    Flushes& all = flushes();
    const std::lock_guard lock(all.mutex);
    all.hook = std::move(hook);
}

FlushGate::FlushGate(int count) {
    Flushes& all = flushes();
    const std::lock_guard lock(all.mutex);
    all.toHold = count;
    all.held = all.released = 0;
}

FlushGate::~FlushGate() {
    Flushes& all = flushes();
    {
        const std::lock_guard lock(all.mutex);
        all.toHold = 0;
        all.released = all.held;
    }
    all.changed.notify_all();
}

void FlushGate::awaitHeld(int nth) const {
    Flushes& all = flushes();
    std::unique_lock lock(all.mutex);
    all.changed.wait(lock, [&] { return all.held >= nth; });
}

void FlushGate::release() {
    Flushes& all = flushes();
    {
        const std::lock_guard lock(all.mutex);
        ++all.released;
    }
    all.changed.notify_all();
}

}  // namespace test::calls

using namespace test::calls;

extern "C" int unlink(const char* path) noexcept {
    beforeChange();
    return static_cast<int>(::syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

extern "C" int rename(const char* from, const char* to) noexcept {
    beforeChange();
    return static_cast<int>(::syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

extern "C" int fdatasync(int fd) {
    Flushes& all = flushes();
    std::function<void()> hook;
    {
        std::unique_lock lock(all.mutex);
        hook = all.hook;
        if (all.held < all.toHold) {
            const int mine = ++all.held;
            all.changed.notify_all();
            all.changed.wait(lock, [&] { return all.released >= mine || all.toHold == 0; });
        }
    }
    if (hook) hook();
    return static_cast<int>(::syscall(SYS_fdatasync, fd));
}
