/*
 * Keeps waiting downloads sorted by priority behind one mutex, which the public methods lock and
 * `reorderTasks` leaves to its caller.
 */
#include "game/events/travel/TravelDownloadTaskPool.h"

#include <algorithm>

void TravelDownloadTaskPool::enqueue(TravelEventDownloadTask task) {
    const std::lock_guard lock(_mutex);
    _tasks.push_back(std::move(task));
    reorderTasks();
}

std::optional<TravelEventDownloadTask> TravelDownloadTaskPool::dequeue() {
    const std::lock_guard lock(_mutex);
    // Checked under the same lock as the removal, so no other thread can take the last task in
    // between.
    if (_tasks.empty()) return std::nullopt;
    TravelEventDownloadTask first = std::move(_tasks.front());
    _tasks.erase(_tasks.begin());
    return first;
}

bool TravelDownloadTaskPool::empty() const {
    const std::lock_guard lock(_mutex);
    return _tasks.empty();
}

void TravelDownloadTaskPool::reorderTasks() {
    // Stable, so tasks of equal priority keep their order of arrival.
    std::ranges::stable_sort(_tasks, {}, &TravelEventDownloadTask::priority);
}
