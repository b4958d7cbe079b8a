#pragma once

#include <mutex>
#include <optional>

#include "game/events/travel/TravelEvent.h"

struct TravelEventDownloadTask {
    engine::RefPtr<TravelEvent> event;
    /// The smaller is served first.
    int priority = 0;
    /// The event's zip; empty while the task waits.
    std::string path;
    /// Told the outcome exactly once.
    std::function<void(bool ok, const std::vector<std::string>& files, const std::string& error)> callback;
};

/// The downloads that have not started yet, the most urgent first.
class TravelDownloadTaskPool {
public:
    void enqueue(TravelEventDownloadTask task);
    std::optional<TravelEventDownloadTask> dequeue();
    bool empty() const;

private:
    /// The caller holds the mutex.
    void reorderTasks();

    mutable std::mutex _mutex;
    std::vector<TravelEventDownloadTask> _tasks;
};
