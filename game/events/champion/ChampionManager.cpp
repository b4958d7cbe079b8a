/*
 * Decides who may enter the race and deals out the robots' speeds: the base class's `initPlayers`
 * puts the player in row 0 and the robots after it, then calls `initRobot`.
 */
#include "game/events/champion/ChampionManager.h"

#include <numeric>

#include "Velko/Classes/util/Shuffle.h"
#include "engine/core/Immortal.h"

namespace {

constexpr int kSecondsPerDay = 86400;

/// The sum of the robots' four speed slots stays within these, so that no field is all slow or all fast.
constexpr size_t kWeakestField = 12;
constexpr size_t kStrongestField = 20;

}  // namespace

ChampionManager* ChampionManager::shared() {
    static engine::Immortal<ChampionManager> instance;
    return instance.get();
}

bool ChampionManager::preconditionOK() const {
    return getState() > kScheduled || hasQualified("Champion_start_index", "Champion_login_day_condition");
}

void ChampionManager::initRobot() {
    const size_t robots = _players.size() - 1;
    size_t strength = 0;
    // `strength` starts below the range, so at least one shuffle takes place.
    while (strength < kWeakestField || strength > kStrongestField) {
        orrin::shuffle(_speedSlots.begin(), _speedSlots.end());
        strength = std::accumulate(_speedSlots.begin(), _speedSlots.begin() + robots, size_t{0});
    }

    const std::vector<int>& speeds = _speeds.get();
    for (size_t i = 0; i < robots; ++i) {
        const size_t slot = _speedSlots[i];
        // A speed of 24 levels a day becomes 86400 / 24 = 3600 seconds a level. A slot past the
        // end of the list leaves the robot its default.
        if (slot < speeds.size()) _players[i + 1].s = speeds[slot] != 0 ? kSecondsPerDay / speeds[slot] : 0;
    }
}
