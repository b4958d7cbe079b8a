#pragma once

#include "Velko/Classes/data/BaseDbHelper.h"
#include "Velko/Classes/data/DataRef.h"
#include "Velko/Classes/services/Experiment.h"

/// "abtesting.db": the player's experiments, the levels replaced outside any experiment, and the puzzles for both.
class ExperimentDB final : public orrin::BaseDbHelper {
public:
    /// In the writable folder.
    static constexpr const char* kFileName = "abtesting.db";

    static ExperimentDB* shared();

    ExperimentDB();

    void insertExperiment(const Experiment& experiment);
    /// Appends the unfinished ones, by ascending id. A damaged row is dropped, so that the server can send it again.
    void queryOngoingExperiment(Experiments& out);
    bool updateExperimentState(const Experiment& experiment);
    bool isExperimentFinished(int id);

    void insertApplyList(const LevelPuzzles& entries);
    void queryApplyList(int firstLevel, LevelPuzzles& out);
    /// 0 when the level is not replaced.
    int queryAppliedPuzzleId(int level);

    bool insertPuzzle(int puzzleId, const orrin::DataRef* data);
    bool isPuzzleCached(int puzzleId);
    bool isPuzzleCached(const std::vector<int>& puzzleIds);
    /// Autoreleased; null when the puzzle is not stored.
    orrin::DataRef* queryPuzzleData(int puzzleId);
    bool removePuzzle(int puzzleId);
    /// What the stored puzzles take together, in bytes.
    int storedPuzzleBytes();
    /// Drops each stored puzzle longer than `maxBytes`, and gives their room back to the disk; answers how many.
    int removePuzzlesLongerThan(int maxBytes);

    /// 0 when absent.
    int queryPrefs(const std::string& key);
    void updatePrefs(const std::string& key, int value);

private:
    void createTables() override;
    void updateTables(int /*storedVersion*/) override {}
};
