#pragma once

#include <memory>
#include <string>

#include "Velko/Classes/data/DataRef.h"

namespace orrin {

class ABTestingManagerImpl;

/// Lets the server replace the puzzles of chosen levels for this player. Levels count from 1. Main thread only.
class ABTestingManager {
public:
    static ABTestingManager* shared();

    ABTestingManager();
    ~ABTestingManager();

    /// Asks the server about the levels from `level` on, when that is due, and downloads their puzzles ahead of time.
    void preloadTests(int level);
    /// Starts the experiments that begin at the level about to be played, and ends those that lie behind it.
    void startExperiment(int level);

    /// The puzzle that replaces a level; 0 when none does.
    int getVarientPuzzleId(int level) const;
    /// The puzzle as the server sent it, autoreleased; null when it has not arrived.
    DataRef* loadPuzzleData(int puzzleId);

    /// Of the running experiment that covers the level; 0 and empty when there is none.
    int getExperimentId(int level) const;
    std::string getExperimentGroup(int level) const;

private:
    std::unique_ptr<ABTestingManagerImpl> _impl;
};

}  // namespace orrin
