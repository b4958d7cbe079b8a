/*
 * Sends the events of a level's life, from entering to finishing, failing, restarting or skipping.
 * Ordinary events pass through report, which adds the fields that identify the level, while
 * challenge results take a shorter route with their own fields. Durations and counts come from the
 * static statistics of GameScene, which the win report clears after reading them.
 */
#include "game/level/scene/LevelAnalytics.h"

#include "Velko/Classes/analytics/Stats.h"
#include "engine/core/Format.h"
#include "engine/io/Json.h"
#include "game/level/scene/Level.h"
#include "game/player/UserData.h"

using namespace engine;

namespace {

int wholeSecondsPlayed() {
    // The fraction is cut off, so 59.9 seconds are reported as 59.
    return static_cast<int>(GameScene::_elapsed);
}

/// Every level up to 30, where most players leave, and every tenth from there to 80.
bool isMilestone(int level) {
    // Levels 30, 40 and 80 pass; 35 and 90 do not.
    return level <= 30 || (level <= 80 && level % 10 == 0);
}

}  // namespace

void LevelAnalytics::report(const char* event, Json params) const {
    const Puzzle* puzzle = _level.puzzle;
    if (!puzzle) return;
    // Indexes count from 0 and are sent from 1, except the stage, which goes out as it is.
    params["lv"] = puzzle->index + 1;
    params["pid"] = std::to_string(puzzle->id);
    params["catalog"] = puzzle->getCatalog();
    params["global"] = UserData::shared()->getGlobalIndex() + 1;
    params["stage"] = puzzle->stageIndex;
    Stats::onEvent(event, params);
}

void LevelAnalytics::reportChallenge(const char* event) const {
    // There is no null check here: callers must have asked isChallenge first, which is true only
    // with a puzzle.
    const Puzzle& puzzle = *_level.puzzle;
    Stats::onEvent(event,
                   {{"lv", puzzle.index + 1}, {"pid", std::to_string(puzzle.id)}, {"duration", wholeSecondsPlayed()}});
}

void LevelAnalytics::reportGameEnterEvent() const {
    report("Game_enter", Json::object());
}

void LevelAnalytics::reportGameFinishEvent() const {
    report("Game_finish", {{"duration", wholeSecondsPlayed()},
                           {"restart", GameScene::_restartCount},
                           {"failed", GameScene::_failedCount},
                           {"shake", GameScene::_shakeCount}});
}

void LevelAnalytics::reportGameWinEvents() const {
    if (_level.isChallenge()) {
        reportChallenge("Challenge_game_finish");
        UserData::shared()->addChallengeFinishCount();
    } else {
        reportGameFinishEvent();
    }
    // This must follow the reports above, which still read the duration and the counters.
    GameScene::cleanGamePuzzleState();

    const int level = _level.puzzle->index + 1;
    // A puzzle index of 39 is level 40 and sends "Level_clear_40"; a challenge level sends no such
    // event.
    if (_level.isOrdinary() && isMilestone(level)) Stats::onEvent(format("Level_clear_%d", level));
}

void LevelAnalytics::reportGameFailEvent() const {
    if (_level.isChallenge()) return reportChallenge("Challenge_game_fail");
    report("Game_fail", {{"duration", wholeSecondsPlayed()}, {"failed", GameScene::_failedCount}});
}

void LevelAnalytics::reportGameRestartEvent() const {
    report("Game_restart", {{"duration", wholeSecondsPlayed()}, {"restart", GameScene::_restartCount}});
}

void LevelAnalytics::reportGameSkipEvent(const std::string& location) const {
    report("Game_skip", {{"location", location}});
}
