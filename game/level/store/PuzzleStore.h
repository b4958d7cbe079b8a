#pragma once

#include <array>
#include <string>

#include "game/level/model/Puzzle.h"
#include "game/level/store/PlayHistory.h"

class PuzzlePkg;

/// Owns the four level packages and decides which level is played next. Levels are handed out autoreleased.
class PuzzleStore {
public:
    static PuzzleStore* shared();

    /// The game has one store, shared(); a second one sees what the next launch would.
    PuzzleStore();

    /// An A/B test's variant, else the bonus level that is due, else the classic level, which may be the head of a
    /// multi-stage level. Null when not even a classic level can be read.
    Puzzle* loadNextGame();
    /// The stage after `current`, or null.
    Puzzle* loadNextStage(const Puzzle* current);
    /// Null when there is no such level.
    Puzzle* loadChallengePuzzle(int index);
    /// Also clears the bonus skip flag when no bonus level is due.
    static bool isNextGameBossLevel();

    int getPuzzleCount() const;
    int getBossPuzzleCount() const;
    int getChallengePuzzleCount() const;
    /// In coins.
    static int getChallengeLevelPrice(int index);
    static int getChallengeLevelReward(int index);

    // The remote configuration, read anew each time.
    static int getBossStartIdx();
    static int getBossInterval();
    static int getStageStartIdx();
    static int getStageInterval();
    static int getStageLevels();

    /// Works the stored stage index out from the classic index, but not below `floor`.
    static void regenStageIndex(int floor);
    /// Jumps to a classic level, counted from 1. False for a level below that.
    static bool fixPuzzleIndex(int level);
    /// Spreads a count of classic and bonus levels over their two indices.
    static void setGlobalIndex(int global, int bonusStart, int bonusInterval);
    static void setGlobalIndex(int global);
    /// For a count saved when every tenth level was a bonus level.
    static void setGlobalIndexOldVersion(int global);

    PlayHistory& getHistory() { return _history; }

    /// Asks the server for newer packages, and fetches them in the background.
    void checkUpdate();
    /// One debug line for each package.
    std::string getPkgInfo() const;

private:
    static void removeOldPkg();
    static Puzzle* loadVarientData(int globalIndex);
    PuzzlePkg& package(PuzzleType kind) const { return *_packages[static_cast<size_t>(kind)]; }

    PlayHistory _history;
    std::array<engine::RefPtr<PuzzlePkg>, 4> _packages;
};
