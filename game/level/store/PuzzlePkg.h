#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/net/Downloader.h"
#include "game/level/model/Puzzle.h"
#include "game/level/store/PkgInfo.h"

class PlayHistory;

/// The numbered levels of one kind. A package has two homes: the built-in one among the assets, and the remote one in
/// the writable folder, which is brought up to the server's build one verified chunk at a time and takes over once it
/// is at least as complete.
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

    const PkgInfo& getActiveMeta() const { return _buildIn ? *_buildIn : _remote; }
    std::string getServerPath() const;
    void createPermanentDir() const;
    void loadData();
    PkgInfo loadMetaFile(Type home) const;
    /// The chunk's puzzle ids; none when it cannot be read. Safe on any thread.
    static std::vector<int> loadResource(const std::string& file);
    void countPuzzles();

    bool isNearTheEnd(int index) const;
    int regenPuzzleIndex(int index) const;
    Pick pickAtRandom(int index);

    void adopt(const PkgInfo& offer);
    void saveMetaFile() const;
    void checkToDownloadPkg();
    void scheduleCheckToDownloadPkg();
    void copyResourceFromLocal();
    void onFileTaskSuccess(const engine::DownloadTask& task);
    void onFileTaskFailure(const engine::DownloadTask& task);
    /// In the background: runs `prepare`, verifies the chunk that is being fetched, and hands on to `updatePkgInfo`.
    void verifyAfter(std::function<bool()> prepare);
    static bool verifyReleaseFile(const std::string& file, const Resource& chunk);
    void updatePkgInfo(bool ok);
    /// Spares a file that the remote home still lists.
    void removeDataFile(const Resource& chunk) const;
    void removeUnlistedFiles() const;

    const PuzzleType _kind;
    PlayHistory& _history;
    std::optional<PkgInfo> _buildIn;  ///< Only while that home is in use.
    PkgInfo _remote;
    int _puzzleCount = 0;
    size_t _cursor = 0;                 ///< The first chunk that may not be in place. It never goes back.
    std::optional<Resource> _fetching;  ///< The chunk that is being copied, downloaded or verified.
    engine::Downloader _downloader;
};
