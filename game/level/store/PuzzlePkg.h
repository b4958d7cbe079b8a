#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Velko/Classes/cache/ContentRoom.h"
#include "engine/net/Downloader.h"
#include "game/level/model/Puzzle.h"
#include "game/level/store/PkgInfo.h"

class PlayHistory;

/// The numbered levels of one kind. A package has two homes: the built-in one among the assets, and the remote one in
/// the writable folder. A newer build from the server is fetched beside the levels in use one verified chunk at a time,
/// and replaces them only once every chunk is in and every level of it keeps the bounds of a level; a build with one
/// level that does not is refused whole. The remote home takes over once it is at least as complete.
///
/// Reading and choosing levels is in PuzzlePkg.cpp, the update in PuzzlePkgUpdate.cpp.
class PuzzlePkg : public engine::Ref {
public:
    enum class Type { kBuildIn, kRemote };

    /// `history` must outlive the package.
    PuzzlePkg(PuzzleType kind, PlayHistory& history);
    ~PuzzlePkg() override;

    Type getSource() const { return _buildIn ? Type::kBuildIn : Type::kRemote; }
    int getPuzzleCount() const { return _puzzleCount; }
    /// One debug line.
    std::string getPkgInfo() const;

    /// Null when there is no such level, or it cannot be read or played.
    Puzzle* loadPuzzleFromFile(int index) const;
    /// In place of a level that cannot be had, such as one past the end, answers another under the same index: one
    /// that was not played lately, and the same one until the player moves on. Challenges have no stand-ins.
    Puzzle* loadPuzzle(int index);
    /// For the stage package: the stage that follows `current`.
    Puzzle* loadNextStage(const Puzzle& current);

    void checkUpdate();

    std::string getCacheDir(Type home) const;
    std::string getMetaFile(Type home) const { return getCacheDir(home) + "data.meta"; }
    /// Named after its digest, so that a chunk has the same name in both homes and in every build.
    std::string getDataFile(Type home, const Resource& chunk) const;

private:
    struct Pick {
        Puzzle* puzzle;
        int index;
    };

    /// The kind's name in log lines.
    const char* getDebugName() const;
    const PkgInfo& getActiveMeta() const { return _buildIn ? *_buildIn : _remote; }
    std::string getServerPath() const;
    void createPermanentDir() const;
    void loadData();
    PkgInfo loadMetaFile(Type home) const;
    /// What a chunk's index lists: its puzzle ids, none when it cannot be read or breaks the bounds of an index.
    struct ChunkIndex {
        std::vector<int> ids;
        std::string breach;  ///< How it breaks them: too many ids, or one listed twice.
    };

    /// Safe on any thread.
    static ChunkIndex readIndex(const std::string& file);
    /// The chunk's puzzle ids, as `readIndex` reads them. Safe on any thread.
    static std::vector<int> loadResource(const std::string& file);
    /// Null when the entry is missing, damaged or larger than a level may be. Safe on any thread.
    static engine::Json loadLevelMap(const std::string& file, int id);
    void countPuzzles();

    bool isNearTheEnd(int index) const;
    int regenPuzzleIndex(int index) const;
    Pick pickAtRandom(int index);

    /// What a chunk on disk turned out to be.
    struct Verdict {
        enum Kind { kWhole, kDamaged, kRefused } kind;
        std::string reason;  ///< Why its levels are refused.
    };

    /// In the background, so that the launch does not wait for it: a stored build may come from a version of the game
    /// that took any level. Each level is checked again as it is read, so none of such a build is played meanwhile.
    void checkStoredLevels();

    /// The levels of some chunks, checked one slice after another in the background.
    struct LevelCheck {
        /// On the main thread, once: why a level of chunk `chunk` cannot be played, or empty when all of every chunk
        /// can; nothing when the end of the app cut the check short.
        using Done = std::function<void(std::size_t chunk, const std::optional<std::string>& reason)>;

        LevelCheck(std::vector<std::string> files, Done then) : chunkFiles(std::move(files)), done(std::move(then)) {}

        std::vector<std::string> chunkFiles;
        Done done;
    };

    /// Checks the levels of `check`'s chunks from level `from` of chunk `chunk` on.
    void checkLevels(const std::shared_ptr<LevelCheck>& check, std::size_t chunk, std::size_t from);
    /// Drops a stored build that holds a level out of bounds, so that the built-in levels are played and any build
    /// from the server is taken.
    void refuseStoredBuild(const std::string& reason);
    void adopt(const PkgInfo& offer);
    void saveMetaFile() const;
    void checkToDownloadPkg();
    void scheduleCheckToDownloadPkg();
    /// A chunk of that digest is in place, verified, in the remote home or the offer.
    bool holdsVerified(const std::string& md5) const;
    void copyResourceFromLocal();
    void onFileTaskSuccess(const engine::DownloadTask& task);
    void onFileTaskFailure(const engine::DownloadTask& task);
    /// In the background: runs `prepare`, verifies the chunk that is being fetched and its levels, and hands on to
    /// `updatePkgInfo`.
    void verifyAfter(std::function<bool()> prepare);
    /// Its size and digest are as listed. Safe on any thread.
    static bool holdsDigest(const std::string& file, const Resource& chunk);
    /// Its size, digest and index are as listed. Safe on any thread.
    static bool isWhole(const std::string& file, const Resource& chunk);
    /// Its size, digest and index; whole, as far as that goes, when its levels are next to be checked. Safe on any
    /// thread.
    static Verdict verifyReleaseFile(const std::string& file, const Resource& chunk);
    /// Why one of the levels `ids` of the chunk cannot be played; empty when every one can; nothing when the end of the
    /// app cut the check short. Safe on any thread.
    static std::optional<std::string> findUnplayableLevel(const std::string& file, const std::vector<int>& ids);
    void updatePkgInfo(const Verdict& verdict);
    /// Every chunk of the offer is in: it replaces the levels in use.
    void takeOffer();
    void refuseOffer(const std::string& reason);
    /// Forgets the offer and the chunks that it alone holds.
    void dropOffer();
    /// Spares a file that the remote home or the offer still lists.
    void removeDataFile(const Resource& chunk) const;
    void removeUnlistedFiles() const;

    const PuzzleType _kind;
    PlayHistory& _history;
    std::optional<PkgInfo> _buildIn;  ///< Only while that home is in use.
    PkgInfo _remote;                  ///< As stored: what the remote home holds, each chunk verified.
    /// A newer build while it is fetched: its chunks, and in `download` those verified so far. Stored only once whole.
    std::optional<PkgInfo> _offer;
    int _puzzleCount = 0;
    size_t _cursor = 0;                 ///< The offer's first chunk that may not be in place.
    std::optional<Resource> _fetching;  ///< The chunk that is being copied, downloaded or verified.
    /// The room on the disk for the chunk that is being copied or downloaded, until it is verified.
    std::shared_ptr<orrin::content_room::Claim> _room;
    engine::Downloader _downloader;
};
