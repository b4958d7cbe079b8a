/*
 * Stands in for the C library's calls that remove, rename, flush, lengthen and create files, so
 * that a test can kill the process, hold a flush or report a full disk at a chosen moment. The
 * functions of `test::calls` only set shared state; the `extern "C"` functions below read it on
 * whichever thread makes the call. When nothing interferes they go on to the kernel with
 * `syscall`, since calling the same name again would only come back here. State that needs more
 * than an atomic sits behind a mutex in `Flushes` or `Full`.
 */
#include "tests/support/SystemCalls.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>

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

// The instance is reached through a pointer that is never deleted, so its mutex stays valid for
// flushes made by static destructors or by threads still running at exit.
Flushes& flushes() {
    static Flushes* const instance = new Flushes;  // Flushes may come while the program ends.
    return *instance;
}

/// The folder in which files cannot grow; empty while they can. Never destroyed: files grow while the program ends.
struct Full {
    std::mutex mutex;
    std::string folder;
    std::atomic<bool> set = false;
};

Full& full() {
    static Full* const instance = new Full;
    return *instance;
}

/// The folder that the preloaded module's switch names, while the switch is there.
std::string switchedFolder() {
    // The variable is read once per process, but the file it names is opened again at each call,
    // so the switch can appear or vanish while the program runs.
    static const char* const name = std::getenv("TRUNDLE_NO_ROOM");
    if (!name) return {};
    const int fd = static_cast<int>(::syscall(SYS_openat, AT_FDCWD, name, O_RDONLY | O_CLOEXEC));
    if (fd < 0) return {};
    char text[4096];
    const auto count = static_cast<ssize_t>(::syscall(SYS_read, fd, text, sizeof text));
    ::syscall(SYS_close, fd);
    // A failed read gives -1, which becomes an empty text and so means that there is room. Only
    // the first line counts: "/tmp/a/\n" yields "/tmp/a/".
    std::string_view folder(text, static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    folder = folder.substr(0, folder.find('\n'));
    return std::string(folder);
}

/// The folder that has no room now; empty while there is room. Kept quiet about errno, which callers read after it.
std::string folderWithoutRoom() {
    const int saved = errno;
    std::string folder;
    // A living `NoRoom` goes before the switch file. If it ends between this test and the lock,
    // the folder is already cleared, which reads as room.
    if (Full& all = full(); all.set) {
        const std::lock_guard lock(all.mutex);
        folder = all.folder;
    } else {
        folder = switchedFolder();
    }
    // A missing switch file alone would leave ENOENT behind, in a call that may then succeed.
    errno = saved;
    return folder;
}

/// Whether the file open at `fd` lies where there is no room.
bool lacksRoom(int fd) {
    const std::string folder = folderWithoutRoom();
    if (folder.empty()) return false;
    const int saved = errno;
    char link[64], target[4096];
    // A descriptor carries no path, so the kernel's link for it is read. A socket or pipe gives a
    // text such as "socket:[123]", which no absolute folder begins.
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const auto length = static_cast<ssize_t>(::syscall(SYS_readlinkat, AT_FDCWD, link, target, sizeof target - 1));
    errno = saved;
    // `readlinkat` adds no terminating zero, hence the explicit length. With the folder "/tmp/t/",
    // "/tmp/t/a.db" matches and "/tmp/tx/a.db" does not, thanks to the final slash.
    return length > 0 && std::string_view(target, static_cast<std::size_t>(length)).starts_with(folder);
}

// Runs before the system call, so after `killBefore(3)` two changes are made and the third never
// reaches the kernel. The atomic increment gives each thread a number of its own. A call that then
// fails has been counted too, and a `killAt` of 0 means no kill.
void beforeChange() {
    const int nth = ++changes;
    if (killAt.load() != 0 && nth == killAt.load()) ::kill(::getpid(), SIGKILL);
}

}  // namespace

void killBefore(int nth) {
    // The count restarts before the new target is set, so a leftover count cannot meet it.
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

// The counts belong to the process, not to this object: a second gate would reset those of the
// first, so use one at a time.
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
        // Zero both stops later flushes from being held and satisfies the condition of those that
        // wait now.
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
    // Held flushes and `awaitHeld` wait on the same condition variable for different things, so
    // waking just one could wake the wrong one.
    all.changed.notify_all();
}

NoRoom::NoRoom(const std::string& folder) {
    Full& all = full();
    const std::lock_guard lock(all.mutex);
    all.folder = folder;
    all.set = true;
}

NoRoom::~NoRoom() {
    Full& all = full();
    const std::lock_guard lock(all.mutex);
    all.folder.clear();
    all.set = false;
}

}  // namespace test::calls

using namespace test::calls;

// The unmangled name and default visibility let calls from shared libraries bind here as well,
// even in a build that hides its symbols.
extern "C" [[gnu::visibility("default")]] int unlink(const char* path) noexcept {
    beforeChange();
    // With AT_FDCWD and no flags this equals a plain unlink, which some Linux architectures, such
    // as arm64, do not have as a system call.
    return static_cast<int>(::syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

extern "C" [[gnu::visibility("default")]] int unlinkat(int folder, const char* path, int flags) noexcept {
    beforeChange();
    return static_cast<int>(::syscall(SYS_unlinkat, folder, path, flags));
}

extern "C" [[gnu::visibility("default")]] int rename(const char* from, const char* to) noexcept {
    beforeChange();
    return static_cast<int>(::syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

extern "C" [[gnu::visibility("default")]] int fdatasync(int fd) {
    Flushes& all = flushes();
    std::function<void()> hook;
    {
        std::unique_lock lock(all.mutex);
        // Copied under the lock but run after it is dropped, so a slow hook does not block other
        // flushes and may itself call `onFlush`. A flush that waits at the gate keeps the hook it
        // found on arrival.
        hook = all.hook;
        if (all.held < all.toHold) {
            // Each held flush takes a number and waits until that many releases have come. With
            // `FlushGate(2)`, the first `release` frees number 1 while number 2 waits on, and a
            // third flush passes at once.
            const int mine = ++all.held;
            all.changed.notify_all();
            all.changed.wait(lock, [&] { return all.released >= mine || all.toHold == 0; });
        }
    }
    if (hook) hook();
    return static_cast<int>(::syscall(SYS_fdatasync, fd));
}

extern "C" [[gnu::visibility("default")]] ssize_t write(int fd, const void* bytes, size_t count) {
    // An empty write cannot make a file grow, and the standard streams are let through without a
    // lookup.
    if (count > 0 && fd > STDERR_FILENO && lacksRoom(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return static_cast<ssize_t>(::syscall(SYS_write, fd, bytes, count));
}

extern "C" [[gnu::visibility("default")]] ssize_t pwrite64(int fd, const void* bytes, size_t count, off64_t offset) {
    if (count > 0 && lacksRoom(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return static_cast<ssize_t>(::syscall(SYS_pwrite64, fd, bytes, count, offset));
}

// Callers may be built against either the plain or the 64-bit name, so both are defined and share
// one check.
extern "C" [[gnu::visibility("default")]] ssize_t pwrite(int fd, const void* bytes, size_t count, off_t offset) {
    return pwrite64(fd, bytes, count, offset);
}

extern "C" [[gnu::visibility("default")]] int ftruncate64(int fd, off64_t length) noexcept {
    struct stat status = {};
    // For a file of 100 bytes, a length of 50 goes through and 200 fails. If `fstat` fails, the
    // kernel call reports the bad descriptor itself.
    if (::fstat(fd, &status) == 0 && length > status.st_size && lacksRoom(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_ftruncate, fd, length));
}

extern "C" [[gnu::visibility("default")]] int ftruncate(int fd, off_t length) noexcept {
    return ftruncate64(fd, length);
}

extern "C" [[gnu::visibility("default")]] int posix_fallocate64(int fd, off64_t offset, off64_t length) {
    // Unlike its neighbours, this call returns the error number and does not report through errno.
    if (lacksRoom(fd)) return ENOSPC;
    // The library's own writes zeros where the file system has no fallocate.
    using Call = int (*)(int, off64_t, off64_t);
    // RTLD_NEXT finds the definition that comes after this one in the search order; looking the
    // name up normally could find this function again.
    static const auto library = reinterpret_cast<Call>(::dlsym(RTLD_NEXT, "posix_fallocate64"));
    return library(fd, offset, length);
}

extern "C" [[gnu::visibility("default")]] int posix_fallocate(int fd, off_t offset, off_t length) {
    return posix_fallocate64(fd, offset, length);
}

extern "C" [[gnu::visibility("default")]] int fallocate64(int fd, int mode, off64_t offset, off64_t length) {
    if (lacksRoom(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fallocate, fd, mode, offset, length));
}

extern "C" [[gnu::visibility("default")]] int fallocate(int fd, int mode, off_t offset, off_t length) {
    return fallocate64(fd, mode, offset, length);
}

extern "C" [[gnu::visibility("default")]] int mkdir(const char* path, mode_t mode) noexcept {
    // There is no descriptor yet to resolve, so the path is compared as the caller wrote it.
    if (const std::string folder = folderWithoutRoom(); !folder.empty() && std::string_view(path).starts_with(folder)) {
        errno = ENOSPC;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_mkdirat, AT_FDCWD, path, mode));
}
