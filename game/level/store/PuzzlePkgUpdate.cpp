#include <memory>
#include <set>

#include "Velko/Classes/net/NetworkUtils.h"
#include "Velko/Classes/util/Digest.h"
#include "Velko/Classes/util/JsonUtils.h"
#include "engine/io/Files.h"
#include "engine/io/TaskQueue.h"
#include "engine/scene/Scheduler.h"
#include "game/level/store/PuzzlePkg.h"

using namespace engine;

namespace {

constexpr float kRetrySeconds = 10;

}  // namespace

void PuzzlePkg::checkUpdate() {
    orrin::NetworkUtils::GET(getServerPath(), guarded(this, [this](bool ok, const std::string& answer) {
                                 if (ok) adopt(opt<PkgInfo>(orrin::parseJson(answer), "payload"));
                                 checkToDownloadPkg();
                             }));
}

void PuzzlePkg::adopt(const PkgInfo& offer) {
    if (offer.buildNum <= _remote.buildNum || offer.cutSize <= 0 || offer.resources.empty()) return;
    _remote.buildNum = offer.buildNum;
    _remote.cutSize = offer.cutSize;
    _remote.versionTag = offer.versionTag;
    _remote.resources = offer.resources;
    if (_remote.download.size() > _remote.resources.size()) {
        _remote.download.resize(_remote.resources.size());
        countPuzzles();
    }
    saveMetaFile();
}

void PuzzlePkg::saveMetaFile() const {
    TaskQueue::io().post(
        [file = getMetaFile(Type::kRemote), bytes = toMsgPack(_remote)] { files::writeState(file, bytes); });
}

void PuzzlePkg::checkToDownloadPkg() {
    if (_fetching || _remote.cutSize <= 0 || _remote.resources.empty()) return;
    // The app is newer than the server's levels.
    if (_buildIn && _remote.buildNum < _buildIn->buildNum) return;

    for (; _cursor < _remote.resources.size(); ++_cursor) {
        if (_cursor >= _remote.download.size()) _remote.download.resize(_cursor + 1);
        if (_remote.download[_cursor].md5 != _remote.resources[_cursor].md5) break;
    }
    // What lies beyond the cursor may be left from an older build, so only the chunks before it count.
    if (_buildIn && _cursor > 0 && _cursor >= _buildIn->download.size()) {
        _buildIn.reset();
        countPuzzles();
    }
    if (_cursor >= _remote.resources.size()) return removeUnlistedFiles();

    _fetching = _remote.resources[_cursor];
    if (_buildIn && _cursor < _buildIn->download.size() && _buildIn->download[_cursor].md5 == _fetching->md5) {
        copyResourceFromLocal();
    } else {
        _downloader.download(_fetching->url, getDataFile(Type::kRemote, *_fetching), {}, std::max(_fetching->size, 0));
    }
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
    scheduleCheckToDownloadPkg();
}

void PuzzlePkg::verifyAfter(std::function<bool()> prepare) {
    const auto ok = std::make_shared<bool>(false);
    auto verify = [ok, prepare = std::move(prepare), file = getDataFile(Type::kRemote, *_fetching),
                   chunk = *_fetching] { *ok = prepare() && verifyReleaseFile(file, chunk); };
    TaskQueue::io().post(std::move(verify), guarded(this, [this, ok] { updatePkgInfo(*ok); }));
}

bool PuzzlePkg::verifyReleaseFile(const std::string& file, const Resource& chunk) {
    // A digest that cannot be made is empty, so a chunk listed without one is never taken for whole.
    return files::size(file) == chunk.size && !chunk.md5.empty() && orrin::computeFileMD5(file) == chunk.md5 &&
           !loadResource(file).empty();
}

void PuzzlePkg::updatePkgInfo(bool ok) {
    const Resource fetched = *std::exchange(_fetching, std::nullopt);
    if (!ok) {
        removeDataFile(fetched);
        return scheduleCheckToDownloadPkg();
    }

    // A newer build may have been adopted meanwhile, with another chunk in this place or none.
    if (_cursor < _remote.resources.size() && _remote.resources[_cursor].md5 == fetched.md5) {
        const Resource superseded = std::exchange(_remote.download[_cursor], {fetched.size, fetched.md5, {}});
        saveMetaFile();
        removeDataFile(superseded);
        if (_cursor + 1 == _remote.download.size()) countPuzzles();
    }
    checkToDownloadPkg();
}

void PuzzlePkg::removeDataFile(const Resource& chunk) const {
    if (_buildIn || chunk.md5.empty() || std::ranges::count(_remote.download, chunk.md5, &Resource::md5) > 0) return;
    // Behind the meta in the queue, so that a crash never leaves it naming a file that has gone.
    TaskQueue::io().post([file = getDataFile(Type::kRemote, chunk)] { files::remove(file); });
}

void PuzzlePkg::removeUnlistedFiles() const {
    std::set<std::string> kept = {getMetaFile(Type::kRemote)};
    for (const Resource& chunk : _remote.download) kept.insert(getDataFile(Type::kRemote, chunk));
    TaskQueue::io().post([folder = getCacheDir(Type::kRemote), kept = std::move(kept)] {
        for (const std::string& name : files::list(folder)) {
            const std::string path = folder + name;
            if (!kept.contains(path) && !files::isDirectory(path)) files::remove(path);
        }
    });
}
