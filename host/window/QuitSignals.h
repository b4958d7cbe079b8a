#pragma once

#include <thread>

namespace host {

/// SIGTERM, SIGINT and SIGHUP end the game as the window's close does: the frame loop ends, and the game quits as at
/// any quit, saving all that it wants to.
class QuitSignals {
public:
    /// First thing in `main`, before any thread starts: a signal from then on is kept until there is a loop to end.
    static void catchSignals();

    /// Once the display has been opened, and until before it closes: each signal caught, before and meanwhile, is
    /// posted to the window's events as a quit. Main thread.
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

private:
    std::thread _poster;
};

}  // namespace host
