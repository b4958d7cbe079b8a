/*
 * Moves tasks from the pool to the active list, at most one per tick of the worker, and starts a
 * download for a zip path that is not under way yet. The handlers for success and failure take out
 * the tasks of that path with takeTasksFor() and call them back. The storage path is all that ties
 * a download to its tasks.
 */
#include "game/events/travel/TravelEventDownloader.h"

#include <algorithm>

#include "Velko/Classes/cache/ContentRoom.h"
#include "engine/io/Files.h"
#include "engine/scene/Scheduler.h"

using namespace engine;

namespace {

constexpr size_t kMaxActiveTasks = 6;
constexpr float kWorkerSeconds = 0.1f;

std::string describe(const std::string& zipPath) {
    return "travel event " + files::fileName(zipPath);
}

}  // namespace

TravelEventDownloader* TravelEventDownloader::shared() {
    static Immortal<TravelEventDownloader> instance;
    return instance.get();
}

TravelEventDownloader::TravelEventDownloader() {
    Scheduler::get().schedule([this](float) { run(_downloader); }, this, kWorkerSeconds, "worker0");
    _downloader.setOnSuccess(std::bind_front(&TravelEventDownloader::onDownloadSuccessfully, this));
    _downloader.setOnError(std::bind_front(&TravelEventDownloader::onDownloadFailure, this));
    _downloader.setRoom([](const DownloadTask& download, std::uint64_t bytes) -> std::shared_ptr<void> {
        return orrin::content_room::claim(bytes, describe(download.storagePath));
    });
}

void TravelEventDownloader::run(Downloader& downloader) {
    if (_pool.empty() || _activeTasks.size() >= kMaxActiveTasks) return;

    TravelEventDownloadTask task = *_pool.dequeue();
    task.path = task.event->getZipFilePath();
    // Only the file's presence counts here. The digest is left to the callback, as in
    // TravelEvent::checkDownload().
    if (files::exists(task.path)) return task.callback(true, {task.path}, "");

    // Two TravelEvent objects may stand for one event, such as the next one and a postcard being
    // fetched again. The later task then joins the list without a second download, and both are
    // answered together.
    const bool isOnItsWay = std::ranges::count(_activeTasks, task.path, &TravelEventDownloadTask::path) > 0;
    if (!isOnItsWay) {
        const std::uint64_t room = orrin::content_room::left(describe(task.path));
        if (room == 0) return task.callback(false, {}, "no room on the disk");
        downloader.download(task.event->resource, task.path, {}, std::min(room, orrin::content_room::kMaxZipBytes));
    }
    _activeTasks.push_back(std::move(task));
}

void TravelEventDownloader::onDownloadSuccessfully(const DownloadTask& download) {
    for (const auto& task : takeTasksFor(download.storagePath)) task.callback(true, {task.path}, "");
}

void TravelEventDownloader::onDownloadFailure(const DownloadTask& download, const std::string& error) {
    for (const auto& task : takeTasksFor(download.storagePath)) task.callback(false, {}, error);
}

std::vector<TravelEventDownloadTask> TravelEventDownloader::takeTasksFor(const std::string& path) {
    const auto waitsForIt = [&](const TravelEventDownloadTask& task) { return task.path == path; };
    // The tasks are copied out and erased before their callbacks run, so the callbacks never run
    // over the active list itself.
    std::vector<TravelEventDownloadTask> taken;
    std::ranges::copy_if(_activeTasks, std::back_inserter(taken), waitsForIt);
    std::erase_if(_activeTasks, waitsForIt);
    return taken;
}
