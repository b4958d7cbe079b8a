#include "game/events/hours/HoursRushManagerBase.h"

#include <algorithm>
#include <climits>

#include "Velko/Classes/analytics/Stats.h"
#include "engine/core/Clock.h"
#include "platform/bridge/Velko.h"

using namespace engine;

namespace {

constexpr const char* kFinishCountKey = "fc";
constexpr const char* kWarmUpCountKey = "pfc";
/// In the player's data: the stage + 1 of the last stage whose coins were owed, in the rush of the scope.
constexpr const char* kStageReceipt = "hoursPaid";

}  // namespace

bool HoursRushManagerBase::entryConfigOpen() const {
    return getState() == kRunning || velko::getIntConfig("Hoursrush_entry") == 1;
}

int HoursRushManagerBase::getEventSeconds() const {
    return readConfigHours("Hoursrush_end_hour");
}

int HoursRushManagerBase::getEventIntervalSeconds() const {
    return readConfigHours("Hoursrush_interval_hour");
}

bool HoursRushManagerBase::isAvailable() const {
    return entryConfigOpen() && preconditionOK() && clock::now() >= getStartTime();
}

// Counts and stages

int HoursRushManagerBase::getFinishCount() const {
    return _record.getInt(kFinishCountKey);
}

int HoursRushManagerBase::getPreFinishCount() const {
    return _record.getInt(kWarmUpCountKey);
}

void HoursRushManagerBase::addFinishCount() {
    increment(kFinishCountKey);
}

void HoursRushManagerBase::addPreFinishCount() {
    if (isAvailable() && !preFinishCountOK()) increment(kWarmUpCountKey);
}

void HoursRushManagerBase::increment(const char* key) {
    _record.set(key, _record.getInt(key) + 1LL);
    saveData();
}

std::vector<HoursRushManagerBase::Stage> HoursRushManagerBase::getStages() const {
    const std::vector<int> quotas = getRewardLevels();
    const std::vector<int> coins = getRewards();
    std::vector<Stage> stages;
    // A stage without a prize ends the rush: it and those after it are not in play.
    for (size_t i = 0; i < std::min(quotas.size(), coins.size()) && coins[i] > 0; ++i) {
        stages.push_back({stages.empty() ? 0 : stages.back().getLevelsAtEnd(), quotas[i], coins[i]});
    }
    return stages;
}

int HoursRushManagerBase::getStageAt(long long finished) const {
    long long rest = finished;
    int stage = 0;
    for (const int quota : getRewardLevels()) {
        rest -= quota;
        if (rest < 0) break;
        ++stage;
    }
    return stage;
}

CoinReceipt HoursRushManagerBase::getStageReceipt(int stage) const {
    // A rush is known by the end of its window, in whole seconds; the low 31 bits tell any two rushes apart.
    return {.key = kStageReceipt, .scope = static_cast<int>(getEndTime() & INT_MAX), .number = stage + 1};
}

void HoursRushManagerBase::reportProgress(const std::string& event) const {
    Stats::onEvent(event, {{"lv", getFinishCount()}, {"duration", _record.getSecondsLeft()}});
}

// The window

void HoursRushManagerBase::updateEventState() {
    if (!entryConfigOpen() || !preconditionOK()) return;
    const std::time_t now = clock::now();
    if (shouldShowWelcome()) {
        _record.setWindow(now, now + getEventSeconds());
        saveData();
    } else if (getEndTime() > 0 && getEndTime() < now) {
        endEvent();
    }
}

void HoursRushManagerBase::startEvent() {
    _record.setState(kRunning);
    saveData();
}

void HoursRushManagerBase::endEvent() {
    reportProgress("Hour_end");
    _record.clear();
    _record.setState(kWaiting);
    _record.setWindow(clock::now() + getEventIntervalSeconds(), 0);
    saveData();
}

void HoursRushManagerBase::clearData() {
    _record.clear();
    saveData();
    UserData::shared()->forgetReceipt(kStageReceipt);
}
