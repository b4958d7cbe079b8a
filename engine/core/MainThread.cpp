/*
 * Passes tasks from any thread to the main one through a locked inbox, which also counts the work
 * still pending elsewhere. `settle` sleeps on the inbox's condition variable, which new tasks and
 * finished work both signal, and runs what arrives.
 */
#include "engine/core/MainThread.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Inbox {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::function<void()>> tasks;
    int pendingWork = 0;
};

Inbox& inbox() {
    static Immortal<Inbox> instance;
    return *instance;
}

}  // namespace

void runOnMainThread(std::function<void()> task) {
    const std::lock_guard lock(inbox().mutex);
    inbox().tasks.push_back(std::move(task));
    inbox().changed.notify_all();
}

void runMainThreadTasks() {
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(inbox().mutex);
        // Takes the whole batch so that tasks run without the lock and can queue others, which
        // wait for the next call.
        tasks.swap(inbox().tasks);
    }
    for (const auto& task : tasks) log::containing("main-thread task", task);
}

PendingWork::PendingWork() {
    const std::lock_guard lock(inbox().mutex);
    ++inbox().pendingWork;
}

PendingWork::~PendingWork() {
    const std::lock_guard lock(inbox().mutex);
    --inbox().pendingWork;
    inbox().changed.notify_all();
}

bool settle(double realSeconds) {
    using std::chrono::steady_clock;
    const auto deadline = steady_clock::now() + std::chrono::duration<double>(realSeconds);
    Inbox& box = inbox();
    do {
        std::unique_lock lock(box.mutex);
        box.changed.wait_until(lock, deadline, [&] { return !box.tasks.empty() || box.pendingWork == 0; });
        // No tasks means that either all work has ended or the time ran out; the count tells
        // which. With tasks left, even a count of zero is not the end, since they may start more
        // work.
        if (box.tasks.empty()) return box.pendingWork == 0;
        lock.unlock();
        runMainThreadTasks();
    } while (steady_clock::now() < deadline);
    return false;
}

}  // namespace engine
