/*
 * One worker thread runs the tasks from the front of a deque that `_mutex` guards, with the mutex
 * released meanwhile, so that posting doesn't wait for a running task. A task leaves the deque
 * only after it has run, so an empty deque tells `drain` that nothing is running either. One
 * condition variable wakes both sides.
 */
#include "engine/io/TaskQueue.h"

#include <cstdlib>
#include <utility>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine {

TaskQueue& TaskQueue::io() {
    static Immortal<TaskQueue> queue;
    [[maybe_unused]] static const int drainsAtExit = std::atexit([] { queue->finish(); });
    return *queue;
}

TaskQueue::TaskQueue() : _worker([this] { run(); }) {}

TaskQueue::~TaskQueue() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _worker.join();
}

void TaskQueue::post(Task work, Task done) {
    Task task = [work = std::move(work), done = std::move(done), pending = PendingWork()]() mutable {
        log::containing("background task", work);
        // Frees what `work` captured on this thread, before the hand-back is queued.
        work = nullptr;
        if (done) runOnMainThread(std::exchange(done, nullptr));
    };
    {
        const std::lock_guard lock(_mutex);
        _tasks.push_back(std::move(task));
    }
    _changed.notify_all();
}

void TaskQueue::drain() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _tasks.empty(); });
}

void TaskQueue::finish() {
    _finishing = true;
    drain();
    _finishing = false;
}

void TaskQueue::run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _stopping || !_tasks.empty(); });
        // Reached with an empty deque only when stopping, so the remaining tasks run first.
        if (_tasks.empty()) return;
        Task task = std::move(_tasks.front());
        lock.unlock();
        task();
        task = nullptr;
        lock.lock();
        _tasks.pop_front();
        _changed.notify_all();
    }
}

}  // namespace engine
