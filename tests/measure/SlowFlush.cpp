// Preloaded into a program, this makes every flush to the disk take 300 ms (TRUNDLE_FLUSH_MS, when set), as a busy
// phone's storage may, and writes a line to standard error for each flush made on the main thread, with the call's
// name, the monotonic clock's seconds and the file. So a launch shows which of its flushes would freeze a frame, and
// how long its frames then wait.

#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

namespace {

void slowDown(const char* call, int fd) {
    static const long milliseconds = [] {
        const char* set = std::getenv("TRUNDLE_FLUSH_MS");
        return set ? std::atol(set) : 300L;
    }();
    if (::gettid() == ::getpid()) {
        char target[256] = "?";
        const std::string_view link = "/proc/self/fd/";
        char path[64];
        std::snprintf(path, sizeof path, "%.*s%d", static_cast<int>(link.size()), link.data(), fd);
        const ssize_t length = ::readlink(path, target, sizeof target - 1);
        if (length > 0) target[length] = '\0';
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        dprintf(STDERR_FILENO, "slow-flush: %ld.%09ld %s on the main thread: %s\n", now.tv_sec, now.tv_nsec, call,
                target);
    }
    const timespec pause{milliseconds / 1000, milliseconds % 1000 * 1'000'000};
    nanosleep(&pause, nullptr);
}

}  // namespace

extern "C" [[gnu::visibility("default")]] int fdatasync(int fd) {
    slowDown("fdatasync", fd);
    return static_cast<int>(::syscall(SYS_fdatasync, fd));
}

extern "C" [[gnu::visibility("default")]] int fsync(int fd) {
    slowDown("fsync", fd);
    return static_cast<int>(::syscall(SYS_fsync, fd));
}
