/*
 * Picks the level to play next and converts the player's progress into positions within the level
 * packages. The classic, bonus and stage indices in UserData are the shared state: the loaders
 * read them to choose a level, and the index setters work them out again from a single level
 * count. Bonus and stage levels recur by a start and an interval from the remote configuration, so
 * most of the arithmetic runs in 64 bits and is clamped back to int.
 */
#include "game/level/store/PuzzleStore.h"

#include <climits>

#include "Velko/Classes/services/ABTestingManager.h"
#include "Velko/Classes/util/Digest.h"
#include "Velko/Classes/util/JsonUtils.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/level/model/LevelBounds.h"
#include "game/level/store/PuzzlePkg.h"
#include "game/player/UserData.h"
#include "platform/bridge/Velko.h"

using namespace engine;

namespace {

/// A variant's level map, and the few keys of the record around it.
constexpr size_t kMaxVariantBytes = 2 * level_bounds::kMaxMapBytes;

// The constructor also fills _packages from this list, so a kind left out would have a null slot,
// which package() dereferences.
constexpr std::array kUpdateOrder = {PuzzleType::kNormal, PuzzleType::kBonus, PuzzleType::kChallenge,
                                     PuzzleType::kStage};

// The price grows by a step per index and stops at kDearestChallenge: index 5 costs 100 + 10 * 5 =
// 150, index 20 and beyond 300. The reward is the price plus kChallengeProfit, so 170 at index 5.
constexpr int kFirstChallengePrice = 100;
constexpr int kChallengePriceStep = 10;
constexpr int kDearestChallenge = 20;
constexpr int kChallengeProfit = 20;

constexpr int kOldBonusStart = 10;
constexpr int kOldBonusInterval = 10;

/// Whether `number` is one of start, start + interval, start + 2 interval...
bool isOnBeat(int64_t number, int start, int interval) {
    // The interval is tested first, as an unset or zero one would divide by zero. With start 10
    // and interval 5, the numbers 10, 15 and 20 are on the beat, 5 is not.
    return interval > 0 && number >= start && (number - start) % interval == 0;
}

/// The rules mix saved counts with remote values, either of which may be absurd.
int toInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

PuzzleStore* PuzzleStore::shared() {
    static Immortal<PuzzleStore> instance;
    return instance.get();
}

PuzzleStore::PuzzleStore() {
    removeOldPkg();
    for (const PuzzleType kind : kUpdateOrder)
        _packages[static_cast<size_t>(kind)] = makeRef<PuzzlePkg>(kind, _history);
    // The packages were handed _history before this fills it, so their constructors cannot count
    // on its contents.
    _history.loadHistory();
}

/// Early versions kept each package in one file.
void PuzzleStore::removeOldPkg() {
    for (const char* prefix : {"", "clg_"}) {
        const std::string stem = files::getWritablePath() + prefix;
        const std::string meta = stem + "puzzles.meta";
        if (!files::exists(meta)) continue;
        const std::string resource = opt(orrin::parseMsgPackFile(meta), "resource", "");
        // The meta holds the only name of the resource file, so it goes last: if the app ends in
        // between, the next launch finds the meta and tries again.
        if (!resource.empty()) files::remove(stem + md5(resource));
        files::remove(meta);
    }
}

Puzzle* PuzzleStore::loadNextGame() {
    const UserData* player = UserData::shared();
    const int classicIndex = player->getClassicIndex();
    Puzzle* puzzle = loadVarientData(player->getGlobalIndex());
    if (!puzzle && isNextGameBossLevel()) puzzle = package(PuzzleType::kBonus).loadPuzzle(player->getBossIndex());
    if (!puzzle) puzzle = package(PuzzleType::kNormal).loadPuzzle(classicIndex);
    // Only a classic level can head a multi-stage one; a variant standing in for a classic level
    // qualifies too.
    if (!puzzle || puzzle->kind != PuzzleType::kNormal) return puzzle;

    const int stages = getStageLevels();
    // The classic index counts from 0, and stage heads are matched by level number, hence the + 1.
    // Bonus levels are matched by the index itself.
    if (stages >= 2 && isOnBeat(int64_t{classicIndex} + 1, getStageStartIdx(), getStageInterval())) {
        // Zero may mean that the index was never worked out. At the very first head the result is
        // 0 again, so nothing changes.
        if (player->getStageIndex() == 0) regenStageIndex(0);
        puzzle->stageCount = stages;
        puzzle->kind = PuzzleType::kStage;
    }
    return puzzle;
}

Puzzle* PuzzleStore::loadVarientData(int globalIndex) {
    auto* tests = orrin::ABTestingManager::shared();
    const int level = toInt(int64_t{globalIndex} + 1);
    tests->startExperiment(level);
    const int id = tests->getVarientPuzzleId(level);
    const orrin::DataRef* data = id > 0 ? tests->loadPuzzleData(id) : nullptr;
    // Checked before parsing, so an oversized record is never unpacked. On null, loadNextGame()
    // falls back to the packages.
    if (data && data->data.size() > kMaxVariantBytes) {
        log::error("Experiment level %d refused: %zu bytes", id, data->data.size());
        return nullptr;
    }
    const Json variant = data ? tryParseMsgPack(data->data).value_or(Json()) : Json();
    if (!variant.contains("data")) return nullptr;

    const UserData* player = UserData::shared();
    // The variant takes the place and index of the level that was due.
    Puzzle* puzzle = isNextGameBossLevel()
                         ? loadPuzzleFromJson(variant["data"], PuzzleType::kBonus, player->getBossIndex(), id)
                         : loadPuzzleFromJson(variant["data"], PuzzleType::kNormal, player->getClassicIndex(), id);
    if (const std::string breach = level_bounds::findBreach(*puzzle); !breach.empty()) {
        log::error("Experiment level %d refused: %s", id, breach.c_str());
        return nullptr;
    }
    return puzzle;
}

Puzzle* PuzzleStore::loadNextStage(const Puzzle* current) {
    return current ? package(PuzzleType::kStage).loadNextStage(*current) : nullptr;
}

Puzzle* PuzzleStore::loadChallengePuzzle(int index) {
    return package(PuzzleType::kChallenge).loadPuzzle(index);
}

bool PuzzleStore::isNextGameBossLevel() {
    UserData* player = UserData::shared();
    // The skip flag stays set while the bonus is due, so repeated calls for one level agree. It is
    // cleared once the classic index is off the beat, and the next bonus level is played.
    if (isOnBeat(player->getClassicIndex(), getBossStartIdx(), getBossInterval())) return !player->isBossSkip();
    player->setBossSkip(false);
    return false;
}

int PuzzleStore::getPuzzleCount() const {
    return package(PuzzleType::kNormal).getPuzzleCount();
}

int PuzzleStore::getBossPuzzleCount() const {
    return package(PuzzleType::kBonus).getPuzzleCount();
}

int PuzzleStore::getChallengePuzzleCount() const {
    return package(PuzzleType::kChallenge).getPuzzleCount();
}

int PuzzleStore::getChallengeLevelPrice(int index) {
    return kFirstChallengePrice + kChallengePriceStep * std::min(index, kDearestChallenge);
}

int PuzzleStore::getChallengeLevelReward(int index) {
    return getChallengeLevelPrice(index) + kChallengeProfit;
}

int PuzzleStore::getBossStartIdx() {
    return velko::getIntConfig("bonus_start_index");
}

int PuzzleStore::getBossInterval() {
    return velko::getIntConfig("bonus_interval");
}

int PuzzleStore::getStageStartIdx() {
    return velko::getIntConfig("Stage_start_index");
}

int PuzzleStore::getStageInterval() {
    return velko::getIntConfig("Stage_interval_level");
}

int PuzzleStore::getStageLevels() {
    return velko::getIntConfig("Stage_levels");
}

void PuzzleStore::regenStageIndex(int floor) {
    const int interval = getStageInterval();
    const int stages = getStageLevels();
    if (interval < 1 || stages < 2) return;
    UserData* player = UserData::shared();
    // With start 5, interval 3 and 3 stages, classic index 9 gives 5 levels, and 5 / 3 rounds up
    // to the 2 heads passed, levels 5 and 8. Each head is itself a classic level and uses up
    // stages - 1 stage levels, so the index is 4. Before the start the result can be negative, and
    // `floor` lifts it.
    const double levelsSinceStart = static_cast<double>(player->getClassicIndex()) - getStageStartIdx() + 1;
    const auto headsPassed = static_cast<int64_t>(std::ceil(levelsSinceStart / interval));
    player->setStageIndex(std::max(floor, toInt((stages - 1) * headsPassed)));
}

bool PuzzleStore::fixPuzzleIndex(int level) {
    if (level <= 0) return false;
    const int64_t sinceStart = int64_t{level} - 1 - getBossStartIdx();
    const int interval = getBossInterval();
    UserData::shared()->updateClassicIndex(level - 1);
    // Start 10 and interval 5 put level 21 at 10 / 5 + 1 = 3, for the beats at indices 10, 15 and
    // 20.
    UserData::shared()->setBossIndex(sinceStart < 0 ? 0 : toInt((interval == 0 ? 0 : sinceStart / interval) + 1));
    return true;
}

void PuzzleStore::setGlobalIndex(int global, int bonusStart, int bonusInterval) {
    if (global < 0) return;
    UserData* player = UserData::shared();
    int bonusIndex = 0;
    if (bonusInterval >= 1 && global > bonusStart) {
        // Each bonus level takes a place in the global count too, so the cycle is interval + 1
        // long. Global 25 with start 10 and interval 10 gives 14 / 11 + 1 = 2 bonus levels and
        // classic index 23.
        const int64_t bonusLevelsPassed = (int64_t{global} - bonusStart - 1) / (int64_t{bonusInterval} + 1) + 1;
        bonusIndex = std::max(player->getBossIndex(), toInt(bonusLevelsPassed));
    }
    player->setBossIndex(bonusIndex);
    // The classic index never moves back here.
    player->updateClassicIndex(std::max(player->getClassicIndex(), global - bonusIndex));
}

void PuzzleStore::setGlobalIndex(int global) {
    setGlobalIndex(global, getBossStartIdx(), getBossInterval());
}

void PuzzleStore::setGlobalIndexOldVersion(int global) {
    setGlobalIndex(global, kOldBonusStart, kOldBonusInterval);
}

void PuzzleStore::checkUpdate() {
    for (const PuzzleType kind : kUpdateOrder) package(kind).checkUpdate();
}

std::string PuzzleStore::getPkgInfo() const {
    std::string lines;
    for (const PuzzleType kind : kUpdateOrder) lines += (lines.empty() ? "" : "\n") + package(kind).getPkgInfo();
    return lines;
}
