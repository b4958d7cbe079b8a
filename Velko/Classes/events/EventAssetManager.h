#pragma once

#include <ctime>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Velko/Classes/events/EventAsset.h"
#include "engine/core/Immortal.h"
#include "engine/net/Downloader.h"

namespace orrin {

/// The path up to its last slash or backslash; all of it when it has neither.
std::string basename(const std::string& path);

/// Keeps the event bundles on the device in step with the server's list. Bundles are fetched and unpacked one at a
/// time; a bundle is unpacked beside its folder and takes its place only when whole; what fails leaves no files. There
/// is no retry timer: a bundle that failed is fetched again by the next checkUpdate().
class EventAssetManager {
public:
    static EventAssetManager* shared();

    /// Asks the server for its list, fetches what is offered and deletes what it switches off or no longer names.
    void checkUpdate();

    /// Of the bundles that are ready, in the order they were added.
    EventAsset* getFirstAsset() const;
    std::vector<engine::RefPtr<EventAsset>> getAssets() const;

    /// The first match among all listed bundles, or null.
    EventAsset* findAsset(const std::function<bool(const EventAsset*)>& matches) const;
    EventAsset* findAssetById(int id) const;
    EventAsset* findAssetByUrl(const std::string& url) const;

    /// Takes in an offer. A known id with another URL replaces its bundle; with the same URL the offer is not kept.
    void addAsset(EventAsset* asset);
    /// Deletes the bundle's files and takes it off the list.
    void removeAsset(EventAsset* asset);
    void downloadAsset(EventAsset* asset);
    /// Moves one of a bundle's files to where it outlives the bundle and is still found by its name.
    void moveToPermanentStorage(const EventAsset* asset, const std::string& name) const;

    static std::string getZipStoragePath(const EventAsset* asset);
    static std::string getUnzipStoragePath(const EventAsset* asset);
    /// Touches only the bundle's zip and folders, so it may run on any thread. Fails, with a line, when what the zip
    /// holds has no room on the disk.
    static bool decompressAsset(const EventAsset* asset);

    void loadLocalAssets();
    void saveLocalAssets() const;

    void onFileTaskSuccess(const engine::DownloadTask& task);
    void onFileTaskFailure(const engine::DownloadTask& task, const std::string& error);

private:
    friend class engine::Immortal<EventAssetManager>;

    /// A download and the unpacking after it.
    struct Transfer {
        engine::RefPtr<EventAsset> asset;
        std::time_t start;
    };

    EventAssetManager();

    static void createCacheDir();
    static void createPermanentDir();
    static void deleteFiles(const EventAsset* asset);

    void applyServerList(const engine::Json& reply);
    void startTransfer(EventAsset* asset);
    void onUnpacked(const std::string& zipPath, bool ok);
    void endTransfer(const std::string& zipPath, EventAsset::State outcome);

    std::vector<engine::RefPtr<EventAsset>> _assets;
    /// By zip path: the one under way.
    std::map<std::string, Transfer> _transfers;
    /// Those that wait for it, in the order they came.
    std::deque<engine::RefPtr<EventAsset>> _queued;
    engine::Downloader _downloader;
};

}  // namespace orrin
