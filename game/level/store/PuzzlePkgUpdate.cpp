#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "Velko/Classes/net/NetworkUtils.h"
#include "Velko/Classes/util/Digest.h"
#include "Velko/Classes/util/JsonUtils.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/TaskQueue.h"
#include "engine/io/Zip.h"
#include "engine/scene/Scheduler.h"
#include "game/level/model/LevelBounds.h"
#include "game/level/store/PuzzlePkg.h"

using namespace engine;

namespace {

constexpr float kRetrySeconds = 10;
/// How long after the launch the stored levels are checked: not before the first frame, as reading them all would slow
/// the graphics driver's loading, which that frame waits for; and long before the first level, which the splash holds.
constexpr float kSecondsBeforeCheckingStoredLevels = 0.5f;
/// Levels are checked this many at a time, each slice a background task of its own: the files that the game writes
/// meanwhile wait for one slice at most, some tens of ms for the largest levels, and the end of the app for one level.
constexpr std::size_t kLevelsATask = 20;

}  // namespace

void PuzzlePkg::checkUpdate() {
    orrin::NetworkUtils::GET(getServerPath(), guarded(this, [this](bool ok, const std::string& answer) {
                                 if (ok) adopt(opt<PkgInfo>(orrin::parseJson(answer), "payload"));
                                 checkToDownloadPkg();
                             }));
}

void PuzzlePkg::adopt(const PkgInfo& offer) {
    const int newest = _offer ? _offer->buildNum : _remote.buildNum;
    if (offer.buildNum <= newest || offer.cutSize <= 0 || offer.resources.empty()) return;
    // The app is newer than the server's levels.
    if (_buildIn && offer.buildNum < _buildIn->buildNum) return;

    // What is in place already, in use or fetched for an earlier offer, need not come again.
    PkgInfo next = _offer ? *_offer : _remote;
    next.buildNum = offer.buildNum;
    next.cutSize = offer.cutSize;
    next.versionTag = offer.versionTag;
    next.resources = offer.resources;
    if (next.download.size() > next.resources.size()) next.download.resize(next.resources.size());
    _offer = std::move(next);
    _cursor = 0;
}

void PuzzlePkg::checkStoredLevels() {
    std::vector<std::string> chunkFiles;
    std::vector<std::string> digests;
    for (const Resource& chunk : _remote.download) {
        if (chunk.md5.empty()) continue;
        chunkFiles.push_back(getDataFile(Type::kRemote, chunk));
        digests.push_back(chunk.md5);
    }
    if (chunkFiles.empty()) return;

    // A chunk whose index cannot be read counts as not fetched yet, from when the package was made.
    const auto check = std::make_shared<LevelCheck>(
        std::move(chunkFiles), [this, digests](std::size_t chunk, const std::optional<std::string>& reason) {
            // Unless a newer build has replaced it meanwhile.
            const bool isStored =
                chunk < digests.size() && std::ranges::count(_remote.download, digests[chunk], &Resource::md5) > 0;
            if (reason && !reason->empty() && isStored) refuseStoredBuild(*reason);
        });
    Scheduler::get().scheduleOnce([this, check] { checkLevels(check, 0, 0); }, this, kSecondsBeforeCheckingStoredLevels,
                                  "checkStoredLevels");
}

void PuzzlePkg::checkLevels(const std::shared_ptr<LevelCheck>& check, std::size_t chunk, std::size_t from) {
    struct Slice {
        std::optional<std::string> reason;
        std::size_t levels = 0;  ///< In the whole chunk.
    };
    const auto slice = std::make_shared<Slice>();
    TaskQueue::io().post(
        [slice, file = check->chunkFiles[chunk], from] {
            const std::vector<int> ids = loadResource(file);
            slice->levels = ids.size();
            const auto first = ids.begin() + static_cast<std::ptrdiff_t>(std::min(from, ids.size()));
            const auto last = ids.begin() + static_cast<std::ptrdiff_t>(std::min(from + kLevelsATask, ids.size()));
            slice->reason = findUnplayableLevel(file, {first, last});
        },
        guarded(this, [this, check, slice, chunk, from] {
            if (!slice->reason || !slice->reason->empty()) return check->done(chunk, slice->reason);
            if (from + kLevelsATask < slice->levels) return checkLevels(check, chunk, from + kLevelsATask);
            if (chunk + 1 < check->chunkFiles.size()) return checkLevels(check, chunk + 1, 0);
            check->done(check->chunkFiles.size(), "");
        }));
}

void PuzzlePkg::refuseStoredBuild(const std::string& reason) {
    log::error("%s levels of build %d refused: %s", getDebugName(), _remote.buildNum, reason.c_str());
    _remote = {};
    saveMetaFile();
    if (!_buildIn) {
        _buildIn = loadMetaFile(Type::kBuildIn);
        countPuzzles();
    }
    // An offer took the stored chunks for in place.
    if (_offer) {
        _offer->download.clear();
        _cursor = 0;
    }
    removeUnlistedFiles();
}

void PuzzlePkg::saveMetaFile() const {
    files::writeState(getMetaFile(Type::kRemote), toMsgPack(_remote));
}

void PuzzlePkg::checkToDownloadPkg() {
    if (_fetching) return;
    if (!_offer) return removeUnlistedFiles();

    PkgInfo& offer = *_offer;
    for (; _cursor < offer.resources.size(); ++_cursor) {
        if (_cursor >= offer.download.size()) offer.download.resize(_cursor + 1);
        if (offer.download[_cursor].md5 != offer.resources[_cursor].md5) break;
    }
    if (_cursor >= offer.resources.size()) return takeOffer();

    _fetching = offer.resources[_cursor];
    if (!holdsVerified(_fetching->md5)) {
        _room = orrin::content_room::claim(std::max(_fetching->size, 0),
                                           format("%s levels of build %d", getDebugName(), offer.buildNum));
        // Its line has said why: the chunks that came for the offer go with it, and a later offer is weighed anew.
        if (!_room) {
            _fetching.reset();
            return dropOffer();
        }
    }
    if (holdsVerified(_fetching->md5)) {
        // Its file is in use already, in another place: writing it again would leave the levels in use without it
        // should the new copy arrive damaged.
        verifyAfter([] { return true; });
    } else if (_buildIn && _cursor < _buildIn->download.size() && _buildIn->download[_cursor].md5 == _fetching->md5) {
        copyResourceFromLocal();
    } else {
        _downloader.download(_fetching->url, getDataFile(Type::kRemote, *_fetching), {}, std::max(_fetching->size, 0));
    }
}

bool PuzzlePkg::holdsVerified(const std::string& md5) const {
    const auto lists = [&](const PkgInfo& meta) { return std::ranges::count(meta.download, md5, &Resource::md5) > 0; };
    return !md5.empty() && (lists(_remote) || (_offer && lists(*_offer)));
}

void PuzzlePkg::scheduleCheckToDownloadPkg() {
    Scheduler::get().scheduleOnce([this] { checkToDownloadPkg(); }, this, kRetrySeconds, "redownload");
}

void PuzzlePkg::copyResourceFromLocal() {
    verifyAfter([from = getDataFile(Type::kBuildIn, *_fetching), to = getDataFile(Type::kRemote, *_fetching)] {
        return files::write(to, files::read(from));
    });
}

void PuzzlePkg::onFileTaskSuccess(const DownloadTask&) {
    verifyAfter([] { return true; });
}

void PuzzlePkg::onFileTaskFailure(const DownloadTask&) {
    _fetching.reset();
    _room.reset();
    scheduleCheckToDownloadPkg();
}

void PuzzlePkg::verifyAfter(std::function<bool()> prepare) {
    const auto verdict = std::make_shared<Verdict>(Verdict::kDamaged);
    const std::string file = getDataFile(Type::kRemote, *_fetching);
    auto verify = [verdict, prepare = std::move(prepare), file, chunk = *_fetching] {
        if (prepare()) *verdict = verifyReleaseFile(file, chunk);
    };
    const auto withLevels = [this](std::size_t, const std::optional<std::string>& reason) {
        if (!reason) return updatePkgInfo({Verdict::kDamaged});
        updatePkgInfo({reason->empty() ? Verdict::kWhole : Verdict::kRefused, *reason});
    };
    TaskQueue::io().post(std::move(verify), guarded(this, [this, verdict, file, withLevels] {
                             if (verdict->kind != Verdict::kWhole) return updatePkgInfo(*verdict);
                             checkLevels(std::make_shared<LevelCheck>(std::vector{file}, withLevels), 0, 0);
                         }));
}

bool PuzzlePkg::holdsDigest(const std::string& file, const Resource& chunk) {
    // A digest that cannot be made is empty, so a chunk listed without one is never taken for whole.
    return files::size(file) == chunk.size && !chunk.md5.empty() && orrin::computeFileMD5(file) == chunk.md5;
}

bool PuzzlePkg::isWhole(const std::string& file, const Resource& chunk) {
    return holdsDigest(file, chunk) && !loadResource(file).empty();
}

PuzzlePkg::Verdict PuzzlePkg::verifyReleaseFile(const std::string& file, const Resource& chunk) {
    if (!holdsDigest(file, chunk)) return {Verdict::kDamaged};
    // The server sent it so: fetching it again would bring the same.
    ChunkIndex index = readIndex(file);
    if (!index.breach.empty()) return {Verdict::kRefused, std::move(index.breach)};
    return {index.ids.empty() ? Verdict::kDamaged : Verdict::kWhole};
}

std::optional<std::string> PuzzlePkg::findUnplayableLevel(const std::string& file, const std::vector<int>& ids) {
    // Each level by its entry's name, read in one pass over the chunk: looking each one up by itself would go through
    // the archive's directory once for every level.
    std::map<std::string, int> unread;
    for (const int id : ids) unread.emplace(format("p%d", id), id);
    std::string reason;
    std::string last;
    const auto wanted = [&](const std::string& name) { return unread.contains(last = name); };
    const auto check = [&](const std::string& name, Bytes bytes) {
        if (TaskQueue::io().isFinishing()) return false;
        const int id = unread.extract(name).mapped();
        const std::optional<Json> map = tryParseMsgPack(bytes);
        if (!map) {
            reason = format("level %d cannot be read", id);
            return false;
        }
        const auto level = makeRef<Puzzle>();
        from_json(*map, *level);
        if (std::string breach = level_bounds::findBreach(*level); !breach.empty()) {
            reason = format("level %d has %s", id, breach.c_str());
        }
        return reason.empty();
    };
    const bool whole = zip::readEntries(file, wanted, check, {.entryBytes = level_bounds::kMaxMapBytes});
    if (TaskQueue::io().isFinishing()) return std::nullopt;
    if (!reason.empty()) return reason;
    if (!whole && unread.contains(last)) return format("level %d cannot be read", unread.at(last));
    if (!whole) return "its levels cannot be read";
    if (!unread.empty()) return format("level %d cannot be read", unread.begin()->second);
    return "";
}

void PuzzlePkg::updatePkgInfo(const Verdict& verdict) {
    const Resource fetched = *std::exchange(_fetching, std::nullopt);
    _room.reset();  // Now on the disk, or gone.
    if (verdict.kind != Verdict::kWhole) removeDataFile(fetched);
    if (verdict.kind == Verdict::kDamaged) return scheduleCheckToDownloadPkg();

    // A newer build may have been offered meanwhile, with another chunk in this place or none.
    const bool isOffered =
        _offer && _cursor < _offer->resources.size() && _offer->resources[_cursor].md5 == fetched.md5;
    if (isOffered && verdict.kind == Verdict::kRefused) return refuseOffer(verdict.reason);
    if (isOffered) _offer->download[_cursor] = {fetched.size, fetched.md5, {}};
    checkToDownloadPkg();
}

void PuzzlePkg::takeOffer() {
    _remote = *std::exchange(_offer, std::nullopt);
    saveMetaFile();
    if (_buildIn && _remote.download.size() >= _buildIn->download.size()) _buildIn.reset();
    countPuzzles();
    removeUnlistedFiles();
}

void PuzzlePkg::refuseOffer(const std::string& reason) {
    log::error("%s levels of build %d refused: %s", getDebugName(), _offer->buildNum, reason.c_str());
    // A number stored by a version of the game that kept it as soon as a build was offered.
    if (_remote.buildNum >= _offer->buildNum) {
        _remote.buildNum = 0;
        saveMetaFile();
    }
    dropOffer();
}

void PuzzlePkg::dropOffer() {
    _offer.reset();
    removeUnlistedFiles();
}

void PuzzlePkg::removeDataFile(const Resource& chunk) const {
    if (chunk.md5.empty() || holdsVerified(chunk.md5)) return;
    // After the meta, which is safe on return, so that a crash never leaves it naming a file that has gone.
    TaskQueue::io().post([file = getDataFile(Type::kRemote, chunk)] { files::remove(file); });
}

void PuzzlePkg::removeUnlistedFiles() const {
    std::set<std::string> kept = {getMetaFile(Type::kRemote)};
    for (const Resource& chunk : _remote.download) kept.insert(getDataFile(Type::kRemote, chunk));
    if (_offer) {
        for (const Resource& chunk : _offer->download) kept.insert(getDataFile(Type::kRemote, chunk));
    }
    TaskQueue::io().post([folder = getCacheDir(Type::kRemote), kept = std::move(kept)] {
        for (const std::string& name : files::list(folder)) {
            const std::string path = folder + name;
            if (!kept.contains(path) && !files::isDirectory(path)) files::remove(path);
        }
    });
}
