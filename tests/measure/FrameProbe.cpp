// Preloaded into a program, this writes a line to standard output after every frame that the program has shown: the
// monotonic clock's seconds, and then the account of the thread that shows frames (the main thread) so far, in
// nanoseconds on a processor and waiting for one, its page faults of memory touched for the first time and of reads
// from the disk, and the times it gave its processor up to wait, and the page faults of new memory of all the program's
// threads together. So the game and the bare window are timed at the same point, neither holds any code for it, and a
// long frame tells whether the main thread worked, waited for a processor or waited for something else. Then the time
// so far in which a virtual machine's host ran other work on its processors, all of them together, in nanoseconds (the
// kernel counts it in ticks of 10 ms): the kernel leaves it out of a thread's time on a processor, so without it a
// frame in which the host ran other work would look like one that waited. Last come the width and height of what was
// drawn, in pixels, which tell the first frame after a resize.

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

struct Scheduled {
    long long ranNs = 0;
    long long waitedNs = 0;
};

/// The kernel's count for the calling thread; zeros where it keeps none.
Scheduled scheduled() {
    static const int file = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    char text[128];
    const ssize_t length = file < 0 ? -1 : ::pread(file, text, sizeof text - 1, 0);
    if (length <= 0) return {};
    text[length] = '\0';
    Scheduled account;
    std::sscanf(text, "%lld %lld", &account.ranNs, &account.waitedNs);
    return account;
}

/// Nanoseconds that the host has run other work on this machine's processors, all of them together; 0 on a machine
/// that is not virtual or does not say.
long long stolenNs() {
    static const int file = ::open("/proc/stat", O_RDONLY | O_CLOEXEC);
    static const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    char text[256];  // The first line, of all processors together.
    const ssize_t length = file < 0 ? -1 : ::pread(file, text, sizeof text - 1, 0);
    if (length <= 0 || ticksPerSecond <= 0) return 0;
    text[length] = '\0';
    long long ticks[8] = {};  // user, nice, system, idle, waiting for the disk, interrupts, soft interrupts, stolen
    std::sscanf(text, "cpu %lld %lld %lld %lld %lld %lld %lld %lld", &ticks[0], &ticks[1], &ticks[2], &ticks[3],
                &ticks[4], &ticks[5], &ticks[6], &ticks[7]);
    return ticks[7] * (1'000'000'000 / ticksPerSecond);
}

}  // namespace

extern "C" [[gnu::visibility("default")]] void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const Scheduled account = scheduled();
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    rusage program{};
    getrusage(RUSAGE_SELF, &program);
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    dprintf(STDOUT_FILENO, "%ld.%09ld %lld %lld %ld %ld %ld %ld %lld %d %d\n", now.tv_sec, now.tv_nsec, account.ranNs,
            account.waitedNs, usage.ru_minflt, usage.ru_majflt, usage.ru_nvcsw, program.ru_minflt, stolenNs(), width,
            height);
}
