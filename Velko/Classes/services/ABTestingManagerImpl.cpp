/*
 * Keeps the puzzles that the server wants in place of a level's own, from two sources: an apply
 * list and experiments that cover a range of levels. A reply is merged into memory and database,
 * the puzzles named there are downloaded, and an experiment moves from new to ready once they are
 * all stored. `startExperiment` then makes it running or finished as the player advances, and
 * `getVarientPuzzleId` answers from running experiments first. The network callbacks hold a bare
 * `this`, so the object must outlive its requests.
 */
#include "Velko/Classes/services/ABTestingManagerImpl.h"

#include <algorithm>

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/net/NetworkUtils.h"
#include "Velko/Classes/util/JsonUtils.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

using namespace engine;

namespace orrin {
namespace {

using State = Experiment::State;

constexpr const char* kCacheEndKey = "cacheEnd";
/// The server is asked again once its last answer reaches fewer levels ahead than this.
constexpr int kLevelsToKnowAhead = 5;
/// A puzzle is one level map, which the level store takes up to 128 KB long; the built-in ones take a few KB.
constexpr int kMaxPuzzleBytes = 128 << 10;
/// All stored puzzles together: some hundreds of levels, far more than experiments ahead of a player name.
constexpr int kMaxStoredPuzzleBytes = 4 << 20;
constexpr double kKilobyte = 1 << 10;

// A level or puzzle id that is not positive drops the entry, and a level listed twice keeps the
// later puzzle.
LevelPuzzles readApplyList(const Json& entries) {
    LevelPuzzles puzzles;
    for (const Json& entry : entries) {
        const int level = opt<int>(entry, "level");
        const int puzzleId = opt<int>(entry, "puzzleId");
        if (level > 0 && puzzleId > 0) puzzles[level] = puzzleId;
    }
    return puzzles;
}

/// Null when the experiment lacks its range or its puzzles.
RefPtr<Experiment> readExperiment(const Json& json) {
    const Json& scope = member(json, "scope");
    const Json& conf = member(json, "conf");
    if (!scope.is_object() || !member(conf, "data").is_array()) return nullptr;

    auto experiment = makeRef<Experiment>();
    readField(json, "id", experiment->id);
    readField(json, "name", experiment->name);
    // The range is read before the puzzles because `covers` depends on it below.
    readField(scope, "min", experiment->start);
    readField(scope, "max", experiment->end);
    readField(conf, "groupName", experiment->groupName);
    for (const Json& entry : optArray(conf, "data")) {
        if (!entry.is_object()) continue;
        if (const int level = opt<int>(entry, "level"); experiment->covers(level)) {
            experiment->levelPuzzles[level] = opt<int>(entry, "puzzleId");
        } else {
            log::warn("Invalid puzzle index");
        }
    }
    return experiment;
}

Experiments readExperiments(const Json& list) {
    Experiments experiments;
    for (const Json& json : list) {
        if (!json.is_object()) break;
        if (auto experiment = readExperiment(json)) experiments.push_back(std::move(experiment));
    }
    return experiments;
}

bool holdsId(const Experiments& experiments, int id) {
    return std::ranges::any_of(experiments, [id](const Experiment* experiment) { return experiment->id == id; });
}

bool namesPuzzle(const LevelPuzzles& puzzles, int puzzleId) {
    return std::ranges::count(puzzles, puzzleId, &LevelPuzzles::value_type::second) > 0;
}

}  // namespace

ABTestingManagerImpl::ABTestingManagerImpl() {
    if (const int removed = _db.removePuzzlesLongerThan(kMaxPuzzleBytes); removed > 0) {
        log::error("%d stored puzzles removed: each took more than the %d KB that a puzzle may take", removed,
                   kMaxPuzzleBytes >> 10);
    }
    _db.queryOngoingExperiment(_experiments);
    tagWithRunningExperiment();
    _cacheEnd = _db.queryPrefs(kCacheEndKey);
    preloadExperimentPuzzles();
}

void ABTestingManagerImpl::preloadTests(int level) {
    if (_testsRequesting) return;
    loadApplyListIfNeed(level);
    const int index = getPreloadStartIndex(level);
    if (index < 0) return;
    _testsRequesting = true;
    NetworkUtils::GET(format("experiment?index=%d", index), [this](bool ok, const std::string& body) {
        _testsRequesting = false;
        if (ok) onTestsReply(body);
    });
}

int ABTestingManagerImpl::getPreloadStartIndex(int level) const {
    for (const Experiment* experiment : _experiments) {
        // Asks again from the first unfinished experiment, because `mergeExperiments` ends those
        // that a reply leaves out. Levels count from 1 and the index from 0: a start of 12 gives
        // 11.
        if (experiment->state != State::kFinished) return std::max(experiment->start, 0) - 1;
    }
    // With answers up to 20, level 15 still has five levels ahead and asks nothing, while level 16
    // asks from 20 and level 30 from 30.
    return _cacheEnd - kLevelsToKnowAhead >= level ? -1 : std::max(_cacheEnd, level);
}

void ABTestingManagerImpl::onTestsReply(const std::string& body) {
    const Json reply = parseJson(body);
    // Such as a hotspot's sign-in page. Read as an empty list, it would end every experiment.
    if (!reply.is_object()) return;

    // The apply list goes first: a puzzle that moves there from an ending experiment is then found
    // by `isPuzzleNeeded` and kept.
    updateApplyList(readApplyList(member(reply, "applyList")));
    mergeExperiments(readExperiments(optArray(reply, "matchedExpList")));
    if (const int endIndex = opt<int>(reply, "endIndex"); endIndex > _cacheEnd) {
        _cacheEnd = endIndex;
        _db.updatePrefs(kCacheEndKey, endIndex);
    }
}

void ABTestingManagerImpl::loadApplyListIfNeed(int level) {
    if (std::exchange(_applyListLoaded, true)) return;
    _db.queryApplyList(level, _applyList);
    for (const auto& [replacedLevel, puzzleId] : _applyList) preloadPuzzleData(puzzleId, nullptr);
}

void ABTestingManagerImpl::updateApplyList(LevelPuzzles entries) {
    // The first puzzle for a level stays: with puzzle 7 listed for level 12, a reply that names
    // puzzle 9 for it is dropped and not stored.
    std::erase_if(entries, [this](const auto& entry) { return _applyList.contains(entry.first); });
    _db.insertApplyList(entries);
    for (const auto& [level, puzzleId] : entries) {
        _applyList[level] = puzzleId;
        preloadPuzzleData(puzzleId, nullptr);
    }
}

bool ABTestingManagerImpl::isInApplyList(int puzzleId) {
    if (_applyListLoaded) return namesPuzzle(_applyList, puzzleId);
    // Before the list is loaded, the stored one is searched without keeping it, which leaves the
    // load to `loadApplyListIfNeed`.
    LevelPuzzles stored;
    _db.queryApplyList(0, stored);
    return namesPuzzle(stored, puzzleId);
}

void ABTestingManagerImpl::mergeExperiments(const Experiments& current) {
    for (Experiment* known : _experiments) {
        if (!holdsId(current, known->id)) updateExperimentState(*known, State::kFinished);
    }
    for (Experiment* experiment : current) {
        // The list grows as the loop runs, so an id that the reply holds twice is added once.
        // Finished experiments are not begun again.
        if (holdsId(_experiments, experiment->id) || _db.isExperimentFinished(experiment->id)) continue;
        log::info("New Experiment: %s, group:%s", experiment->name.c_str(), experiment->groupName.c_str());
        _db.insertExperiment(*experiment);
        _experiments.push_back(experiment);
    }
    // Runs over all experiments, so those still new after a failed download get another try.
    preloadExperimentPuzzles();
}

void ABTestingManagerImpl::updateExperimentState(Experiment& experiment, State state) {
    // States only move forward. A download that completes after its experiment has finished
    // changes nothing.
    if (experiment.state >= state) return;
    log::info("Experiment state => %d", static_cast<int>(state));
    // Set before the puzzles are removed, since `isPuzzleNeeded` passes over finished experiments;
    // otherwise this one would keep its own puzzles.
    experiment.state = state;
    _db.updateExperimentState(experiment);
    if (state != State::kFinished) return;
    for (const int puzzleId : experiment.getPuzzleIds()) {
        if (!isPuzzleNeeded(puzzleId)) _db.removePuzzle(puzzleId);
    }
}

bool ABTestingManagerImpl::isPuzzleNeeded(int puzzleId) {
    return isInApplyList(puzzleId) || std::ranges::any_of(_experiments, [puzzleId](const Experiment* experiment) {
               return experiment->state != State::kFinished && namesPuzzle(experiment->levelPuzzles, puzzleId);
           });
}

void ABTestingManagerImpl::preloadExperimentPuzzles() {
    for (const RefPtr<Experiment>& experiment : _experiments) preloadPuzzleData(experiment);
}

void ABTestingManagerImpl::preloadPuzzleData(const RefPtr<Experiment>& experiment) {
    if (experiment->state != State::kNew) return;
    // With nothing to download, no completion would ever make it ready.
    if (experiment->levelPuzzles.empty()) return updateExperimentState(*experiment, State::kReady);
    for (const int puzzleId : experiment->getPuzzleIds()) {
        // The captured reference keeps the experiment alive during the download. Of three puzzles,
        // the one stored last finds all of them cached; a failure leaves the experiment new.
        preloadPuzzleData(puzzleId, [this, experiment](bool ok) {
            if (ok && isAllPuzzleCached(*experiment)) updateExperimentState(*experiment, State::kReady);
        });
    }
}

void ABTestingManagerImpl::preloadPuzzleData(int puzzleId, Completion done) {
    if (_db.isPuzzleCached(puzzleId)) {
        if (done) done(true);
        return;
    }
    // A puzzle wanted twice is downloaded once: later calls add their completion to the waiting
    // ones and return.
    const auto [waiting, isFirst] = _loadingPuzzles.try_emplace(puzzleId);
    if (done) waiting->second.push_back(std::move(done));
    if (!isFirst) return;

    NetworkUtils::GET(format("generalPuzzle/%d/data", puzzleId), [this, puzzleId](bool ok, const std::string& body) {
        const bool stored = ok && hasRoomFor(puzzleId, body.size()) &&
                            _db.insertPuzzle(puzzleId, DataRef::copy(body.data(), static_cast<int>(body.size())));
        // Taken out before the completions run, so that one asking for this puzzle again starts a
        // new download rather than joining a list being walked.
        const auto download = _loadingPuzzles.extract(puzzleId);
        for (const Completion& completion : download.mapped()) completion(stored);
    });
}

bool ABTestingManagerImpl::hasRoomFor(int puzzleId, std::size_t bytes) {
    // Checked first, which also makes the cast to int below exact.
    if (bytes > kMaxPuzzleBytes) {
        log::error("Puzzle %d not kept: it takes %.1f KB, and a puzzle may take %d KB", puzzleId,
                   static_cast<double>(bytes) / kKilobyte, kMaxPuzzleBytes >> 10);
        return false;
    }
    const int stored = _db.storedPuzzleBytes();
    // The limit is 4194304 bytes. With 4190000 taken, 4304 more still fit and 4305 do not. Nothing
    // is removed here to make room.
    if (stored + static_cast<int>(bytes) <= kMaxStoredPuzzleBytes) return true;
    log::error("Puzzle %d not kept: the stored puzzles take %.1f KB of %d KB, and it would add %.1f KB", puzzleId,
               stored / kKilobyte, kMaxStoredPuzzleBytes >> 10, static_cast<double>(bytes) / kKilobyte);
    return false;
}

void ABTestingManagerImpl::startExperiment(int level) {
    for (Experiment* experiment : _experiments) {
        if (experiment->state == State::kFinished) continue;
        // An experiment that ends at 20 finishes when level 21 starts. The tags are cleared and
        // set anew in case another one is still running.
        if (experiment->end < level) {
            updateExperimentState(*experiment, State::kFinished);
            clearStatsParams();
            tagWithRunningExperiment();
        } else if (experiment->state == State::kReady && experiment->start == level) {
            // Begins at the first level and nowhere later: one that starts at 12 but is not ready
            // until 13 stays ready until its end is passed.
            updateExperimentState(*experiment, State::kRunning);
            setStatsParamsOfExperiment(*experiment);
        }
    }
}

int ABTestingManagerImpl::getVarientPuzzleId(int level) const {
    for (const Experiment* experiment : _experiments) {
        const int puzzleId = experiment->getPuzzleId(level);
        if (experiment->state != State::kRunning || puzzleId <= 0) continue;
        log::info("Use varient puzzle id: %d at index:%d from exp: %s", puzzleId, level, experiment->name.c_str());
        return puzzleId;
    }
    const auto applied = _applyList.find(level);
    if (applied == _applyList.end()) return 0;
    log::info("Use varient puzzle id: %d at index:%d from apply list", applied->second, level);
    return applied->second;
}

const Experiment* ABTestingManagerImpl::getRunningExperiment(int level) const {
    for (const Experiment* experiment : _experiments) {
        // A level in the range counts even when the experiment names no puzzle for it, unlike in
        // `getVarientPuzzleId`.
        if (experiment->state == State::kRunning && experiment->covers(level)) return experiment;
    }
    return nullptr;
}

void ABTestingManagerImpl::tagWithRunningExperiment() const {
    for (const Experiment* experiment : _experiments) {
        if (experiment->state == State::kRunning) return setStatsParamsOfExperiment(*experiment);
    }
}

void ABTestingManagerImpl::setStatsParamsOfExperiment(const Experiment& experiment) {
    // `clearStatsParams` must name the same keys.
    Stats::addCommonParameters({{"exp_id", experiment.id}, {"exp_group", experiment.groupName}});
}

void ABTestingManagerImpl::clearStatsParams() {
    Stats::clearCommonParameters(std::vector<std::string>{"exp_id", "exp_group"});
}

}  // namespace orrin
