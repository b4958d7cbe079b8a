#pragma once

#include "engine/core/Immortal.h"
#include "engine/net/Downloader.h"
#include "game/events/travel/TravelDownloadTaskPool.h"

/// Fetches the zips of travel events: it starts one every tenth of a second, and has at most six under way.
class TravelEventDownloader {
public:
    static TravelEventDownloader* shared();

    void enqueue(TravelEventDownloadTask task) { _pool.enqueue(std::move(task)); }

private:
    friend class engine::Immortal<TravelEventDownloader>;

    TravelEventDownloader();

    void run(engine::Downloader& downloader);
    void onDownloadSuccessfully(const engine::DownloadTask& download);
    void onDownloadFailure(const engine::DownloadTask& download, const std::string& error);
    /// Takes out the active tasks that wait for that file, oldest first.
    std::vector<TravelEventDownloadTask> takeTasksFor(const std::string& path);

    std::vector<TravelEventDownloadTask> _activeTasks;
    TravelDownloadTaskPool _pool;
    engine::Downloader _downloader;
};
