/*
 * Finds a numbered level in a package of zipped chunks, or a substitute where that number has
 * none. Construction reads the descriptions of both homes and makes one active: while `_buildIn`
 * is set it is the built-in one, and the paths and counts used for reading follow from that. A
 * lookup turns the index into a chunk and a slot, the slot into an id through the chunk's own
 * index, and the id into a level, which is checked before it is handed out. Substitutes are drawn
 * at random, and the play history holds back recent ones.
 */
#include "game/level/store/PuzzlePkg.h"

#include <algorithm>
#include <array>
#include <climits>
#include <set>

#include "Velko/Classes/util/Digest.h"
#include "Velko/Classes/util/JsonUtils.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/scene/Scheduler.h"
#include "game/level/model/LevelBounds.h"
#include "game/level/store/PlayHistory.h"
#include "game/player/UserData.h"

using namespace engine;

namespace {

struct KindTraits {
    const char* folder;
    const char* serverName;
    const char* debugName;
    int firstReplayed;  ///< Earlier levels are introductions, and never come back.
};

// The value of the kind is the row number, so the rows must keep the order of the enum.
const KindTraits& traitsOf(PuzzleType kind) {
    static constexpr std::array<KindTraits, 4> kTraits = {{
        {"classic/", "default", "Classic", 10},
        {"boss/", "boss", "Boss", 1},
        {"stage/", "stage", "Stage", 0},
        {"challenge/", "challenge", "Challeng", 0},
    }};
    return kTraits[static_cast<size_t>(kind)];
}

constexpr int kRandomTries = 5;

/// A chunk holds `cutSize` levels, 50 in the packages that the game ships. Its index is bounded far past that: in bytes
/// before it is read, so that a small zip cannot unpack to millions of ids, and in entries once read.
constexpr std::size_t kMaxChunkLevels = 1000;
// A 32-bit id takes at most 5 bytes in MessagePack, so 1000 of them need about 5000 of these 16384
// bytes.
constexpr std::uint64_t kMaxIndexBytes = 16u << 10;

}  // namespace

PuzzlePkg::PuzzlePkg(PuzzleType kind, PlayHistory& history) : _kind(kind), _history(history) {
    _downloader.setOnSuccess([this](const DownloadTask& task) { onFileTaskSuccess(task); });
    _downloader.setOnError([this](const DownloadTask& task, const std::string&) { onFileTaskFailure(task); });
    createPermanentDir();
    orrin::content_room::watch(getCacheDir(Type::kRemote));
    loadData();
}

PuzzlePkg::~PuzzlePkg() {
    Scheduler::get().unscheduleAll(this);
}

std::string PuzzlePkg::getCacheDir(Type home) const {
    return (home == Type::kRemote ? files::getWritablePath() : "") + traitsOf(_kind).folder;
}

std::string PuzzlePkg::getDataFile(Type home, const Resource& chunk) const {
    // The name is a digest of the digest's text, not that text itself, whose Base64 may contain a
    // slash.
    return getCacheDir(home) + md5(chunk.md5);
}

std::string PuzzlePkg::getServerPath() const {
    return format("online_release/%s/multipart", traitsOf(_kind).serverName);
}

const char* PuzzlePkg::getDebugName() const {
    return traitsOf(_kind).debugName;
}

std::string PuzzlePkg::getPkgInfo() const {
    const PkgInfo& meta = getActiveMeta();
    return format("%s,%s,%d,%s,cut:%d,pkgs:%d,count:%d", traitsOf(_kind).debugName, _buildIn ? "BuildIn" : "Remote",
                  meta.buildNum, meta.versionTag.c_str(), meta.cutSize, static_cast<int>(meta.download.size()),
                  _puzzleCount);
}

void PuzzlePkg::createPermanentDir() const {
    files::createDirectories(getCacheDir(Type::kRemote));
}

void PuzzlePkg::loadData() {
    _buildIn = loadMetaFile(Type::kBuildIn);
    _remote = loadMetaFile(Type::kRemote);
    // From a chunk that was damaged since it came, the remote home counts as not fetched yet.
    const auto isDamaged = [this](const Resource& chunk) {
        return !chunk.md5.empty() && !isWhole(getDataFile(Type::kRemote, chunk), chunk);
    };
    // Everything from the first damaged chunk on is dropped, even if later ones are whole, because
    // a level's place follows from its chunk's position. Of chunks A, B, C and D with C damaged, A
    // and B remain.
    _remote.download.erase(std::ranges::find_if(_remote.download, isDamaged), _remote.download.end());
    checkStoredLevels();
    // A build that was still coming when the game closed, or that lost a chunk since: it is fetched on.
    if (!std::ranges::equal(_remote.resources, _remote.download, {}, &Resource::md5, &Resource::md5)) {
        _offer = _remote;
        // The offer now carries the full list, so the stored description is cut to what is really
        // there. With three of five chunks in place, the offer lists five and this home three.
        _remote.resources = _remote.download;
    }

    // The remote home must be at least as new as the built-in one and have at least as many
    // chunks, so a partly fetched build does not hide built-in levels.
    const bool remoteIsUsable = _remote.cutSize > 0 && !_remote.download.empty() &&
                                _remote.buildNum >= _buildIn->buildNum &&
                                _remote.download.size() >= _buildIn->download.size();
    if (remoteIsUsable) _buildIn.reset();
    // Counts in the active home, so it has to follow the choice above.
    countPuzzles();
}

PkgInfo PuzzlePkg::loadMetaFile(Type home) const {
    return orrin::parseMsgPackFile(getMetaFile(home)).get<PkgInfo>();
}

PuzzlePkg::ChunkIndex PuzzlePkg::readIndex(const std::string& file) {
    ChunkIndex index{
        opt<std::vector<int>>(orrin::loadMsgpackInZip(file, "index", {.entryBytes = kMaxIndexBytes}), "p")};
    std::set<int> listed;
    if (index.ids.size() > kMaxChunkLevels) {
        index.breach = format("an index of %zu levels, and a chunk may hold %zu", index.ids.size(), kMaxChunkLevels);
    } else if (const auto twice = std::ranges::find_if(index.ids, [&](int id) { return !listed.insert(id).second; });
               twice != index.ids.end()) {
        index.breach = format("level %d twice in its index", *twice);
    }
    // Callers that look only at the ids then treat such a chunk as one without levels.
    if (!index.breach.empty()) index.ids.clear();
    return index;
}

std::vector<int> PuzzlePkg::loadResource(const std::string& file) {
    return readIndex(file).ids;
}

void PuzzlePkg::countPuzzles() {
    const PkgInfo& meta = getActiveMeta();
    _puzzleCount = 0;
    if (meta.download.empty()) return;
    // Only the last chunk is opened; the others count as full. Four chunks cut at 50 with 30
    // levels in the last give 3 * 50 + 30 = 180.
    const int64_t inLastChunk = std::ssize(loadResource(getDataFile(getSource(), meta.download.back())));
    const int64_t count = (std::ssize(meta.download) - 1) * meta.cutSize + inLastChunk;
    _puzzleCount = static_cast<int>(std::clamp<int64_t>(count, 0, INT_MAX));
}

Puzzle* PuzzlePkg::loadPuzzleFromFile(int index) const {
    const PkgInfo& meta = getActiveMeta();
    // With 50 levels to a chunk, index 127 is slot 27 of chunk 2. Without a cut size, everything
    // is looked up in the first chunk.
    const int chunk = meta.cutSize > 0 ? index / meta.cutSize : 0;
    const int slot = meta.cutSize > 0 ? index % meta.cutSize : index;
    if (index < 0 || chunk >= std::ssize(meta.download)) return nullptr;

    const std::string file = getDataFile(getSource(), meta.download[chunk]);
    const std::vector<int> ids = loadResource(file);
    if (slot >= std::ssize(ids)) return nullptr;
    Puzzle* puzzle = loadPuzzleFromJson(loadLevelMap(file, ids[slot]), _kind, index, ids[slot]);
    if (const std::string breach = level_bounds::findBreach(*puzzle); !breach.empty()) {
        log::error("%s level %d cannot be played: %s", getDebugName(), index, breach.c_str());
        return nullptr;
    }
    return puzzle;
}

Json PuzzlePkg::loadLevelMap(const std::string& file, int id) {
    return orrin::loadMsgpackInZip(file, format("p%d", id), {.entryBytes = level_bounds::kMaxMapBytes});
}

Puzzle* PuzzlePkg::loadPuzzle(int index) {
    if (_kind == PuzzleType::kChallenge) return loadPuzzleFromFile(index);

    UserData* player = UserData::shared();
    if (Puzzle* puzzle = index < _puzzleCount ? loadPuzzleFromFile(index) : nullptr) {
        if (isNearTheEnd(index)) {
            // Called for its side effect of recording the level; the answer does not matter here.
            _history.isValidInHistory(_kind, index);
            player->setLastLevel(index);
        }
        return puzzle;
    }

    const int last = player->getLastLevel();
    Pick pick{last > 0 ? loadPuzzleFromFile(last) : nullptr, last};
    if (!pick.puzzle) pick = pickAtRandom(index);
    // The downloaded levels cannot be read any more, as when a chunk was damaged on disk after the launch: the
    // built-in ones are played, rather than none, and the build is fetched again with the next update.
    if (!pick.puzzle && !_buildIn) {
        refuseStoredBuild(format("level %d and its stand-ins cannot be read", index));
        // The recursion stops after one round because the built-in home is in use by then, which
        // fails the condition above.
        return loadPuzzle(index);
    }
    player->setLastLevel(pick.index);
    if (pick.puzzle) pick.puzzle->index = index;
    return pick.puzzle;
}

Puzzle* PuzzlePkg::loadNextStage(const Puzzle& current) {
    // Summed in 64 bits, so that two large values cannot overflow before the comparison with the
    // count.
    const int64_t wanted = int64_t{UserData::shared()->getStageIndex()} + current.stageIndex;
    Puzzle* next = wanted < _puzzleCount ? loadPuzzleFromFile(static_cast<int>(wanted)) : nullptr;
    if (next) {
        if (isNearTheEnd(next->index)) _history.isValidInHistory(_kind, next->index);
    } else {
        // A choice made earlier for this stage comes before a new draw. If none is known the
        // answer is -1, for which loadPuzzleFromFile returns null.
        next = loadPuzzleFromFile(_history.getSavedStageIndex(current.index, current.stageIndex));
        if (!next) next = pickAtRandom(current.index).puzzle;
        if (!next) return nullptr;
        _history.saveStageIndex(current.index, current.stageIndex, next->index);
    }
    // From here on the puzzle carries the number of its head level, so its own index had to be
    // recorded before this.
    next->index = current.index;
    next->stageIndex = current.stageIndex + 1;
    next->stageCount = current.stageCount;
    return next;
}

/// The last levels go into the history, so that the first replays do not repeat them.
bool PuzzlePkg::isNearTheEnd(int index) const {
    // Of 200 levels, those from index 180 on. In a package of 20 or fewer, every level qualifies.
    return index >= _puzzleCount - PlayHistory::kLength;
}

int PuzzlePkg::regenPuzzleIndex(int index) const {
    if (_kind == PuzzleType::kChallenge) return index;
    const int first = traitsOf(_kind).firstReplayed;
    // Of 200 classic levels, one from 10 to 199. A package too small to have any beyond its
    // introductions draws from 0.
    return random::integer(first < _puzzleCount ? first : 0, std::max(_puzzleCount - 1, 0));
}

PuzzlePkg::Pick PuzzlePkg::pickAtRandom(int index) {
    int candidate = 0;
    for (int attempt = 0; attempt < kRandomTries; ++attempt) {
        candidate = regenPuzzleIndex(index);
        // A candidate that passes is recorded at once, even if it then cannot be loaded, so later
        // tries do not pick it again soon.
        if (!_history.isValidInHistory(_kind, candidate)) continue;
        if (Puzzle* puzzle = loadPuzzleFromFile(candidate)) return {puzzle, candidate};
    }
    // After the last try a recently played level is accepted too. The puzzle is null if even that
    // one cannot be loaded.
    return {loadPuzzleFromFile(candidate), candidate};
}
