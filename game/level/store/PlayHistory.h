#pragma once

#include <array>
#include <vector>

#include "game/level/model/Puzzle.h"

/// What keeps replayed levels from coming back too soon, and a restarted stage from changing. Every change is saved
/// to the file "history".
class PlayHistory {
public:
    /// Levels remembered of each kind.
    static constexpr int kLength = 20;

    /// False for a level played lately; any other is recorded as played now. Challenges have no history.
    bool isValidInHistory(PuzzleType kind, int index);

    /// Remembers that level `index` of the stage package followed stage `stage` of the classic level `head`.
    void saveStageIndex(int head, int stage, int index);
    /// -1 when none is remembered.
    int getSavedStageIndex(int head, int stage) const;

    void loadHistory();
    void saveHistory() const;

private:
    /// Of classic, bonus and stage levels; oldest first.
    std::array<std::vector<int>, 3> _recent;
    /// The head's index, then what `saveStageIndex` was told for each of its stages.
    std::vector<int> _stageIndexTable;
};
