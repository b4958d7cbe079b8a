#pragma once

#include <functional>

namespace engine {

/// Queues a task for the frame loop, from any thread. Never runs it inside the call.
void runOnMainThread(std::function<void()> task);

/// Runs the tasks queued so far, in order. The director does this once a frame.
void runMainThreadTasks();

/// Stands for one piece of work on another thread, for as long as it lives. Queue the result with `runOnMainThread`
/// before letting go of it.
class PendingWork {
public:
    PendingWork();
    PendingWork(const PendingWork&) : PendingWork() {}
    PendingWork& operator=(const PendingWork&) = default;
    ~PendingWork();
};

/// Runs main-thread tasks until no work is pending. False if `realSeconds` pass first.
bool settle(double realSeconds);

}  // namespace engine
