/*
 * Keeps short lists of recent levels and a table of stage choices in memory, and writes all of
 * them together after a change. loadHistory therefore has to run before the first change, or that
 * save replaces the stored lists with empty ones.
 */
#include "game/level/store/PlayHistory.h"

#include "Velko/Classes/util/JsonUtils.h"
#include "engine/io/Files.h"

using namespace engine;

namespace {

// In the order of the kinds, whose values index `_recent`.
constexpr std::array kRecentKeys = {"cl", "bo", "st"};
constexpr const char* kStageTableKey = "sti";
constexpr int kNone = -1;

std::string historyFile() {
    return files::getWritablePath() + "history";
}

}  // namespace

bool PlayHistory::isValidInHistory(PuzzleType kind, int index) {
    // `_recent` has no list for this kind, so the cast below must not see it.
    if (kind == PuzzleType::kChallenge) return false;
    std::vector<int>& recent = _recent[static_cast<size_t>(kind)];
    if (std::ranges::count(recent, index) > 0) return false;
    if (recent.size() >= kLength) recent.erase(recent.begin());
    recent.push_back(index);
    saveHistory();
    return true;
}

void PlayHistory::saveStageIndex(int head, int stage, int index) {
    if (stage < 0 || getSavedStageIndex(head, stage) == index) return;
    // Only one head is remembered at a time; a different one discards the stages of the last.
    if (_stageIndexTable.empty() || _stageIndexTable[0] != head) _stageIndexTable = {head};
    // Slot 0 holds the head, so stage 1 goes to slot 2: with head 40 and level 7, {40} grows to
    // {40, -1, -1} and ends as {40, -1, 7}.
    const size_t slot = stage + 1;
    if (slot >= _stageIndexTable.size()) _stageIndexTable.resize(slot + 1, kNone);
    _stageIndexTable[slot] = index;
    saveHistory();
}

int PlayHistory::getSavedStageIndex(int head, int stage) const {
    const bool known = stage >= 0 && stage + 1 < std::ssize(_stageIndexTable) && _stageIndexTable[0] == head;
    return known ? _stageIndexTable[stage + 1] : kNone;
}

void PlayHistory::loadHistory() {
    const Json saved = orrin::parseMsgPackFile(historyFile());
    for (size_t kind = 0; kind < _recent.size(); ++kind)
        _recent[kind] = opt<std::vector<int>>(saved, kRecentKeys[kind]);
    _stageIndexTable = opt<std::vector<int>>(saved, kStageTableKey);
}

void PlayHistory::saveHistory() const {
    Json saved = {{kStageTableKey, _stageIndexTable}};
    for (size_t kind = 0; kind < _recent.size(); ++kind) saved[kRecentKeys[kind]] = _recent[kind];
    files::writeState(historyFile(), toMsgPack(saved));
}
