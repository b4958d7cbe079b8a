// Preloaded into a program, this writes the monotonic clock's seconds to standard output after every frame that the
// program has shown. So the game and the bare window are timed at the same point, and neither holds any code for it.

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

extern "C" [[gnu::visibility("default")]] void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    dprintf(STDOUT_FILENO, "%ld.%09ld\n", now.tv_sec, now.tv_nsec);
}
