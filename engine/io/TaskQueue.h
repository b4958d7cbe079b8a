#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// Runs tasks off the main thread, one after another in the order they were posted. Tasks may be posted from any
/// thread, also by a task. Each counts as pending work until it, and its hand-back, has run.
class TaskQueue {
public:
    using Task = std::function<void()>;

    /// The app's queue for file work. What it still holds at exit is run first.
    static TaskQueue& io();

    TaskQueue();
    /// Runs the remaining tasks.
    ~TaskQueue();

    /// `done`, when given, runs on the main thread in a frame after `work`, and is destroyed there, so it may hold
    /// nodes and other counted references; `work` may not.
    void post(Task work, Task done = nullptr);

    /// Blocks until every task posted so far has run; their hand-backs still wait for a frame. Not for use by a task.
    void drain();
    /// Drains at the end of the app, while `isFinishing` tells long tasks whose work the next launch does again, such
    /// as checking what came from a server, to give up: the app's end waits only for those that keep what it has.
    void finish();
    bool isFinishing() const { return _finishing; }

private:
    void run();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Task> _tasks;  ///< The running task stays at the front until it has finished.
    bool _stopping = false;
    std::atomic<bool> _finishing = false;
    std::thread _worker;
};

}  // namespace engine
