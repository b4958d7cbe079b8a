/*
 * Takes the server's list, adds or removes bundles to match it, and carries each new one through
 * download, unpacking and storage of its state. `addAsset` and `removeAsset` change the list;
 * `startTransfer` begins a download, whose callbacks lead through `onFileTaskSuccess` and
 * `onUnpacked`, or `onFileTaskFailure`, to `endTransfer`. The entry in `_transfers` acts as the
 * lock that keeps others in `_queued`, so each path out of a transfer must pass through
 * `endTransfer`, or the queue stops. A removed bundle's transfer isn't cancelled: its callbacks
 * notice `kRemoved` and clean up.
 */
#include "Velko/Classes/events/EventAssetManager.h"

#include <algorithm>
#include <memory>
#include <set>

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/cache/ContentRoom.h"
#include "Velko/Classes/net/NetworkUtils.h"
#include "Velko/Classes/util/JsonUtils.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "engine/io/TaskQueue.h"
#include "engine/io/Zip.h"

using namespace engine;

namespace orrin {
namespace {

using State = EventAsset::State;

std::string describe(const EventAsset* asset) {
    return format("event bundle %d", asset->id);
}

std::string listPath() {
    return getEventCacheDir() + "/assets.json";  // MessagePack, in spite of its name.
}

std::string permanentDir() {
    return files::getWritablePath() + "event_permanent";
}

// Used for stored records and for the server's entries alike. A "st" in an offer has no lasting
// effect: `downloadAsset` overwrites it, or the offer is dropped for the bundle already listed.
RefPtr<EventAsset> readAsset(const Json& json) {
    const auto asset = makeRef<EventAsset>();
    from_json(json, *asset);
    return asset;
}

bool isReady(const EventAsset* asset) {
    return asset->st == State::kReady;
}

}  // namespace

std::string basename(const std::string& path) {
    return path.substr(0, path.find_last_of("/\\"));
}

EventAssetManager* EventAssetManager::shared() {
    static Immortal<EventAssetManager> instance;
    return instance.get();
}

EventAssetManager::EventAssetManager() {
    _downloader.setOnSuccess(std::bind_front(&EventAssetManager::onFileTaskSuccess, this));
    _downloader.setOnError(std::bind_front(&EventAssetManager::onFileTaskFailure, this));
    _downloader.setRoom([this](const DownloadTask& task, std::uint64_t bytes) -> std::shared_ptr<void> {
        // A transfer is keyed by its zip path, which is also the task's storage path, so the claim
        // can carry the bundle's description; a task without an entry goes by its path.
        const auto transfer = _transfers.find(task.storagePath);
        return content_room::claim(bytes,
                                   transfer == _transfers.end() ? task.storagePath : describe(transfer->second.asset));
    });
    createCacheDir();
    createPermanentDir();
    content_room::watch(getEventCacheDir());
    content_room::watch(permanentDir());
    loadLocalAssets();
}

// The list

void EventAssetManager::loadLocalAssets() {
    _assets.clear();
    const Json stored = parseMsgPackFile(listPath());
    for (const Json& record : optArray(stored, "assets")) {
        // A stored `kDownloading` may also belong to a bundle that was only queued, since the end
        // of one transfer saves the whole list. Both become `kFailed`, which lets the next offer
        // with the same URL fetch them again.
        EventAsset* asset = _assets.emplace_back(readAsset(record));
        // The app was closed before this one had arrived.
        if (asset->st == State::kDownloading) asset->st = State::kFailed;
        // What it left, or what a version of the game that unpacked in place left of a failure.
        if (asset->st != State::kReady) deleteFiles(asset);
    }
}

void EventAssetManager::saveLocalAssets() const {
    Json records = Json::array();
    for (const EventAsset* asset : _assets) records.push_back(*asset);
    files::writeState(listPath(), toMsgPack({{"assets", records}}));
}

// The pointer is borrowed from the list. A caller that goes on to remove the bundle needs a
// `RefPtr` of its own to keep using it.
EventAsset* EventAssetManager::findAsset(const std::function<bool(const EventAsset*)>& matches) const {
    const auto found = std::ranges::find_if(_assets, matches, &RefPtr<EventAsset>::get);
    return found == _assets.end() ? nullptr : found->get();
}

EventAsset* EventAssetManager::findAssetById(int id) const {
    return findAsset([id](const EventAsset* asset) { return asset->id == id; });
}

EventAsset* EventAssetManager::findAssetByUrl(const std::string& url) const {
    return findAsset([&](const EventAsset* asset) { return asset->resource == url; });
}

EventAsset* EventAssetManager::getFirstAsset() const {
    return findAsset(isReady);
}

std::vector<RefPtr<EventAsset>> EventAssetManager::getAssets() const {
    std::vector<RefPtr<EventAsset>> ready;
    std::ranges::copy_if(_assets, std::back_inserter(ready), isReady);
    return ready;
}

// The server's offers

void EventAssetManager::checkUpdate() {
    NetworkUtils::GET("activity", [this](bool ok, const std::string& body) {
        if (ok) applyServerList(parseJson(body));
    });
}

void EventAssetManager::applyServerList(const Json& reply) {
    // A reply that didn't parse or has no list must not count as an empty offer, since the loop at
    // the end would then delete every bundle. A genuine empty array does just that.
    if (!member(reply, "activities").is_array()) return;

    std::set<int> offered;
    for (const Json& entry : optArray(reply, "activities")) {
        if (opt<int>(entry, "enable") != 0) {
            addAsset(readAsset(entry));
            offered.insert(opt<int>(entry, "id"));
        } else if (EventAsset* withdrawn = findAssetById(opt<int>(entry, "id"))) {
            removeAsset(withdrawn);
        }
    }
    // A bundle that the list no longer names is switched off as surely as one that it names so.
    const std::vector<RefPtr<EventAsset>> listed = _assets;
    // Walks a copy, because `removeAsset` erases from `_assets` and would upset the iteration.
    for (EventAsset* asset : listed) {
        if (!offered.contains(asset->id)) removeAsset(asset);
    }
}

// With the same URL, only a new or failed bundle is fetched again; one that is ready or on its way
// is left alone. With another URL the old record is removed first. Both records have the same id
// and so the same zip path and folder, which is why the new one has to queue if the old one is
// still in transfer.
void EventAssetManager::addAsset(EventAsset* asset) {
    EventAsset* listed = findAssetById(asset->id);
    if (listed && listed->resource == asset->resource) {
        if (listed->st == State::kNew || listed->st == State::kFailed) downloadAsset(listed);
        return;
    }
    if (listed) removeAsset(listed);
    _assets.emplace_back(asset);
    downloadAsset(asset);
}

// A bundle may be removed in any state. `kRemoved` tells a running transfer to discard its result
// and makes the queue skip the record. The local reference keeps the record alive once the list
// has dropped it, as `deleteFiles` still needs its id.
void EventAssetManager::removeAsset(EventAsset* asset) {
    const RefPtr<EventAsset> removed = asset;
    asset->st = State::kRemoved;
    std::erase_if(_assets, [asset](const EventAsset* listed) { return listed == asset; });
    // The list goes first, so that a crash cannot leave a bundle ready without its files.
    saveLocalAssets();
    deleteFiles(asset);
}

// Downloads

void EventAssetManager::downloadAsset(EventAsset* asset) {
    Stats::onEvent("EVT_download_start", {{"evt_id", asset->id}});
    // Set even if the bundle will only be queued: it stops a repeated offer from asking again, and
    // `endTransfer` starts only queued bundles that still have this state.
    asset->st = State::kDownloading;
    startTransfer(asset);
}

void EventAssetManager::startTransfer(EventAsset* asset) {
    // One at a time: side by side, the zips alone could fill the room on the disk and leave none of them the room to
    // unpack. A bundle that replaces another waits so for its zip and its folder, too.
    if (!_transfers.empty()) {
        // A second request for a waiting bundle keeps its first place in the queue.
        if (std::ranges::count(_queued, asset, &RefPtr<EventAsset>::get) == 0) _queued.emplace_back(asset);
        return;
    }
    const std::string zipPath = getZipStoragePath(asset);
    const std::uint64_t room = content_room::left(describe(asset));
    // Fails before an entry is made in `_transfers`, so the queue isn't blocked by a download that
    // never began.
    if (room == 0) {
        asset->st = State::kFailed;
        return saveLocalAssets();
    }
    _transfers.emplace(zipPath, Transfer{asset, clock::now()});
    // The limit is the smaller of the two: with 30 MB left and a maximum of 50 MB, the zip may
    // take 30 MB.
    _downloader.download(asset->resource, zipPath, {}, std::min(room, content_room::kMaxZipBytes));
}

void EventAssetManager::onFileTaskSuccess(const DownloadTask& task) {
    const auto transfer = _transfers.find(task.storagePath);
    if (transfer == _transfers.end()) return;

    // The transfer holds the record until the result is back.
    const EventAsset* asset = transfer->second.asset;
    if (asset->st == State::kRemoved) return endTransfer(task.storagePath, State::kRemoved);

    const auto unpacked = std::make_shared<bool>(false);
    // Unpacking runs on the io queue and touches no member of the manager. The shared flag carries
    // its result to `onUnpacked`, which looks the transfer up again by its path.
    TaskQueue::io().post([asset, unpacked] { *unpacked = decompressAsset(asset); },
                         [this, zipPath = task.storagePath, unpacked] { onUnpacked(zipPath, *unpacked); });
}

void EventAssetManager::onUnpacked(const std::string& zipPath, bool ok) {
    // These names refer into the map's entry, which `endTransfer` takes out, so nothing may use
    // them after that call. The state is tested again because the bundle can be removed while it
    // is being unpacked.
    const auto& [asset, start] = _transfers.at(zipPath);
    if (asset->st == State::kRemoved) return endTransfer(zipPath, State::kRemoved);

    if (ok) {
        files::remove(zipPath);
        Stats::onEvent("EVT_download_success", {{"evt_id", asset->id}, {"duration", clock::now() - start}});
    } else {
        Stats::onEvent("EVT_decompress_fail", {{"evt_id", asset->id}});
        deleteFiles(asset);
    }
    endTransfer(zipPath, ok ? State::kReady : State::kFailed);
}

void EventAssetManager::onFileTaskFailure(const DownloadTask& task, const std::string& error) {
    const auto transfer = _transfers.find(task.storagePath);
    if (transfer == _transfers.end()) return;

    const EventAsset* asset = transfer->second.asset;
    if (asset->st == State::kRemoved) return endTransfer(task.storagePath, State::kRemoved);

    Stats::onEvent("EVT_download_fail", {{"evt_id", asset->id}, {"err", error}});
    deleteFiles(asset);
    endTransfer(task.storagePath, State::kFailed);
}

void EventAssetManager::endTransfer(const std::string& zipPath, State outcome) {
    // The copy keeps the record alive after its entry is gone; for a withdrawn bundle, the
    // transfer may have held the last reference.
    const RefPtr<EventAsset> asset = _transfers.extract(zipPath).mapped().asset;
    asset->st = outcome;
    if (outcome != State::kRemoved) {
        saveLocalAssets();
    } else {
        deleteFiles(asset);  // Withdrawn or replaced on the way: what it wrote since then goes too.
    }
    // A loop, because `startTransfer` can fail a bundle for lack of room and leave `_transfers`
    // empty. With two bundles waiting and no room, both become `kFailed` here; otherwise the first
    // that starts ends the loop.
    while (_transfers.empty() && !_queued.empty()) {
        const RefPtr<EventAsset> next = std::move(_queued.front());
        _queued.pop_front();
        // Unless it was withdrawn or replaced while it waited.
        if (next->st == State::kDownloading) startTransfer(next);
    }
}

// Files

void EventAssetManager::createCacheDir() {
    files::createDirectories(getEventCacheDir());
}

void EventAssetManager::createPermanentDir() {
    files::createDirectories(permanentDir());
    files::addSearchPath(permanentDir());
}

// The zip lies beside the folder, not in it: "event_cache/12.zip" next to "event_cache/12".
// Removing the folder therefore leaves the zip, and `deleteFiles` has to name both.
std::string EventAssetManager::getZipStoragePath(const EventAsset* asset) {
    return getUnzipStoragePath(asset) + ".zip";
}

std::string EventAssetManager::getUnzipStoragePath(const EventAsset* asset) {
    return asset->getPath("");
}

bool EventAssetManager::decompressAsset(const EventAsset* asset) {
    const std::string zipPath = getZipStoragePath(asset);
    // The claim is held until the extraction has ended, and the bytes it grants are the limit for
    // what may be unpacked. Without a claim nothing is extracted.
    const auto room = content_room::claim(zip::unpackedSize(zipPath).value_or(0), describe(asset));
    return room && zip::extractWhole(zipPath, getUnzipStoragePath(asset), {.totalBytes = room->bytes()});
}

// Also called for bundles of which only some or none of these exist, such as one whose download
// failed before any unpacking.
void EventAssetManager::deleteFiles(const EventAsset* asset) {
    files::removeDirectory(getUnzipStoragePath(asset));
    files::removeDirectory(zip::stagingFolder(getUnzipStoragePath(asset)));
    files::remove(getZipStoragePath(asset));
}

void EventAssetManager::moveToPermanentStorage(const EventAsset* asset, const std::string& name) const {
    const std::string destination = permanentDir() + "/" + name;
    // The name may contain folders: for "art/a.png", "event_permanent/art" is created first, as
    // the rename needs its target's folder to exist.
    if (files::createDirectories(basename(destination))) files::rename(asset->getPath(name), destination);
}

}  // namespace orrin
