/*
 * Causes disk trouble through the kernel: a file size limit makes writes fail, and an inotify
 * watch raises SIGIO, whose handler counts down to SIGKILL.
 */
#include "tests/stress/monkey/BadDisk.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <stdexcept>

namespace stress::disk {
namespace {

int changes = -1;
std::atomic<int> changesLeft = 0;

void onChange(int /*signal*/) {
    if (--changesLeft <= 0) raise(SIGKILL);
    // An event like the one before it would be merged into that one if it were left unread.
    char events[4096];
    [[maybe_unused]] const ssize_t size = read(changes, events, sizeof events);
}

}  // namespace

void failBeyond(std::size_t bytes) {
    // By default this signal ends the process; ignored, it lets the write return an error.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves, so `recover` can raise it again up to the hard one.
    limit.rlim_cur = std::min<rlim_t>(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

void recover() {
    failBeyond(RLIM_INFINITY);
}

void dieAtChange(const std::string& folder, int count) {
    // Set before the watch exists, so that the first signal finds the full count.
    changesLeft = count;
    std::signal(SIGIO, onChange);
    changes = inotify_init1(IN_CLOEXEC);
    if (inotify_add_watch(changes, folder.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_DELETE) < 0 ||
        fcntl(changes, F_SETOWN, getpid()) != 0 || fcntl(changes, F_SETFL, O_ASYNC | O_NONBLOCK) != 0) {
        throw std::runtime_error("cannot watch " + folder);
    }
}

}  // namespace stress::disk
