#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <span>
#include <thread>
#include <vector>

#include "engine/render/GlStates.h"

struct SDL_Window;

namespace engine {

/// Has the driver build its code for every state that the game draws with, ahead of the frames that first draw with it.
///
/// A driver builds code of its own for each combination of states the first time that something is drawn with it, in
/// that draw call, and keeps it in a cache on disk for later launches. Where that cache is empty, as on a new machine
/// or after the driver has changed, software GL takes 10 to 70 ms for each, and the first frames of a launch miss
/// their time by that much. The warm-up draws with each of `gl::everyDrawState`, drawing nothing, on threads and
/// contexts of their own whose framebuffers are made like the window's; the frames then find the code in the cache.
///
/// The cache names code by more than the state. Software GL rewrites a program the first time it builds code for it,
/// so a context that has built nothing (the window's, where the cache holds all it draws) asks for other code than one
/// that has (the window's on a new machine, whose first frame builds); each state is drawn by a program of the thread's
/// own, which has built, and by one that is new. And after a few draws that move the vertex pointers, as the device's
/// batches do, it gives each attribute a buffer of its own, which is other vertex code; the warm-up moves them too.
/// Where the cache is warm it takes about a millisecond a state, and twice what it did where it is empty. A state that
/// a frame reaches first is built by that frame, as without the warm-up.
class GlWarmUp {
public:
    /// On the main thread, once the window has been made, with the attributes that it was made with still requested:
    /// makes hidden windows with them, whose contexts its threads make, and begins with the states of those blends.
    /// Its threads are a quarter of the processors that the process may run on, one or two, and none where it has one
    /// processor alone, whose frames it would only slow down: there the frames build each state as they first draw it.
    /// Null where there are no threads or no window can be made. As its threads end, the heap gives the memory that
    /// they used back to the system.
    static std::unique_ptr<GlWarmUp> start(std::span<const BlendFunc> blends);

    GlWarmUp(std::vector<SDL_Window*> windows, std::vector<gl::DrawState> states);
    GlWarmUp(const GlWarmUp&) = delete;
    GlWarmUp& operator=(const GlWarmUp&) = delete;
    /// Stops after the states underway, waits for them, and closes the hidden windows. Main thread.
    ~GlWarmUp();

    /// Blocks until every state has been drawn with, and closes the hidden windows. Main thread.
    void wait();
    /// Closes the hidden windows of the threads that have ended, without waiting for any: a window system counts them
    /// among the program's windows. Main thread, between frames.
    void closeEndedThreads();
    /// How many states it has drawn with, and of those how many GL refused. Any thread.
    size_t getStatesDrawn() const { return _drawn; }
    size_t getStatesRefused() const { return _refused; }
    /// Threads that are done, those that could not make their context among them. Any thread.
    size_t getThreadsDone() const { return _done; }

private:
    /// A thread and the hidden window whose context it makes, until the main thread closes it.
    struct Worker {
        SDL_Window* window = nullptr;
        std::thread thread;
        std::atomic<bool> ended = false;
    };

    /// One thread's share: it takes the next state until none is left.
    void run(SDL_Window* window);
    /// Draws with the states that are left, on the context current on this thread.
    void drawStates();
    /// Of `worker`, once its thread has ended.
    void close(Worker& worker);

    const std::vector<gl::DrawState> _states;
    std::atomic<bool> _stopping = false;
    std::atomic<size_t> _next = 0;
    std::atomic<size_t> _drawn = 0;
    std::atomic<size_t> _refused = 0;
    std::atomic<size_t> _done = 0;
    std::vector<std::unique_ptr<Worker>> _workers;
};

}  // namespace engine
