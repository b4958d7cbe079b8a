#include "host/window/QuitSignals.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "engine/core/Log.h"

using namespace engine;

namespace host {
namespace {

/// What the handler writes to the pipe for each signal, and what tells the poster to end.
constexpr char kSignalled = 's';
constexpr char kStop = 'x';

/// Read by the poster, written by the handler, which may do nothing else that is safe in a signal. Both ends live as
/// long as the process.
int pipeEnds[2] = {-1, -1};

void onSignal(int) {
    const int saved = errno;
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &kSignalled, 1);  // A full pipe has one already.
    errno = saved;
}

void post() {
    for (char told = 0;;) {
        const ssize_t read = ::read(pipeEnds[0], &told, 1);
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0 || told == kStop) return;
        SDL_Event quit{.quit = {.type = SDL_QUIT}};
        SDL_PushEvent(&quit);  // Thread-safe, and it wakes a loop that waits for the window system in the background.
    }
}

}  // namespace

void QuitSignals::catchSignals() {
    // SDL would turn two of them into a quit itself, but not the third, and not before the display is open.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        log::error("SIGTERM, SIGINT and SIGHUP end the game without saving: no pipe");
        return;
    }
    ::fcntl(pipeEnds[1], F_SETFL, O_NONBLOCK);  // A handler must never wait.
    struct sigaction action {};
    action.sa_handler = onSignal;
    action.sa_flags = SA_RESTART;  // The other threads' calls go on where the signal finds them.
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

QuitSignals::QuitSignals() {
    if (pipeEnds[0] >= 0) _poster = std::thread(post);
}

QuitSignals::~QuitSignals() {
    if (!_poster.joinable()) return;
    while (::write(pipeEnds[1], &kStop, 1) < 0 && errno == EAGAIN) {
        // The pipe is full of signals, which the poster is reading: room comes at once.
        std::this_thread::yield();
    }
    _poster.join();
}

}  // namespace host
