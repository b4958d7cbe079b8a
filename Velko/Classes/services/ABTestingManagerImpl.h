#pragma once

#include <functional>
#include <map>
#include <vector>

#include "Velko/Classes/services/ExperimentDB.h"

namespace orrin {

/// The workings of `ABTestingManager`. It has to outlive its requests; the app's own is never destroyed.
class ABTestingManagerImpl {
public:
    ABTestingManagerImpl();

    void preloadTests(int level);
    void startExperiment(int level);
    int getVarientPuzzleId(int level) const;
    DataRef* loadPuzzleData(int puzzleId) { return _db.queryPuzzleData(puzzleId); }
    /// Null when no running experiment covers the level.
    const Experiment* getRunningExperiment(int level) const;

private:
    using Completion = std::function<void(bool)>;

    /// The level to ask the server about; negative when there is nothing to ask.
    int getPreloadStartIndex(int level) const;
    void onTestsReply(const std::string& body);

    void loadApplyListIfNeed(int level);
    void updateApplyList(LevelPuzzles entries);
    bool isInApplyList(int puzzleId);

    void mergeExperiments(const Experiments& current);
    void updateExperimentState(Experiment& experiment, Experiment::State state);
    bool isPuzzleNeeded(int puzzleId);

    void preloadExperimentPuzzles();
    void preloadPuzzleData(const engine::RefPtr<Experiment>& experiment);
    void preloadPuzzleData(int puzzleId, Completion done);
    /// Whether a downloaded puzzle keeps the bounds of one and of all that are stored; else one line says why not.
    bool hasRoomFor(int puzzleId, std::size_t bytes);
    bool isAllPuzzleCached(const Experiment& experiment) { return _db.isPuzzleCached(experiment.getPuzzleIds()); }

    void tagWithRunningExperiment() const;
    static void setStatsParamsOfExperiment(const Experiment& experiment);
    static void clearStatsParams();

    ExperimentDB& _db = *ExperimentDB::shared();
    Experiments _experiments;  ///< Those finished in this run stay.
    LevelPuzzles _applyList;
    bool _applyListLoaded = false;
    int _cacheEnd = 0;  ///< The highest level that the server's answers have covered.
    bool _testsRequesting = false;
    std::map<int, std::vector<Completion>> _loadingPuzzles;  ///< Who waits for each download.
};

}  // namespace orrin
