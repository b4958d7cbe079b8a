/*
 * Each launch is checked against times kept in the settings: the first launch dates the retention
 * events, the last one decides whether a new day has begun. The new launch time is stored last,
 * because the day check needs the previous one. Time in the foreground is measured from a start
 * mark in memory and added to a stored total when the app leaves.
 */
#include "game/services/UserTimeTracker.h"

#include <optional>
#include <utility>

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/util/DayNumber.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "game/player/Settings.h"
#include "platform/bridge/Velko.h"

using namespace engine;

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kLastRetentionDay = 7;

/// Absent until the launch.
std::optional<UserTimeTrackerImpl> tracker;

void store(const char* key, const char* userProperty, int value) {
    Settings::set(key, value);
    Stats::setUserProperty(userProperty, value);
}

/// Answers the time of the first launch, which may be this one.
int recordFirstLaunch(int now) {
    // 0 stands for never recorded, so the values below are written once and later launches leave
    // them alone.
    if (const int first = Settings::getInt(Settings::kFirstLaunchTime, 0); first != 0) return first;
    Settings::set(Settings::kFirstLaunchTime, now);
    Settings::set(Settings::kFirstInstallVersion, velko::getVersion());
    Settings::set(Settings::kLastShowAttRewardTime, now);
    return now;
}

void reportRetention(std::time_t secondsSinceFirstLaunch) {
    // Full periods of 24 hours since the first launch, not calendar days: 90000 seconds give 1,
    // and so do 172799.
    const auto day = static_cast<int>(secondsSinceFirstLaunch / kSecondsPerDay);
    if (day < 1 || day > kLastRetentionDay) return;
    const std::string name = format("Day_%d_retention", day);
    // The event's name is also its settings key, so a second launch in the same period sends
    // nothing.
    if (Settings::getBool(name, false)) return;
    Stats::onEvent(name);
    Settings::set(name, true);
}

void updateStreak(bool playedYesterday) {
    // A missing count reads as 1, so the second day in a row gives 2. After a gap the streak
    // starts again at 1.
    const int streak = playedYesterday ? Settings::getInt(Settings::kContinueLoginDays, 1) + 1 : 1;
    store(Settings::kContinueLoginDays, "streak_login_days", streak);
    if (playedYesterday && streak > Settings::getInt(Settings::kMaxContinueLoginDays, 0)) {
        store(Settings::kMaxContinueLoginDays, "max_streak_login_days", streak);
    }
}

void turnDay(std::time_t lastLaunch, std::time_t now) {
    // On the very first launch `lastLaunch` is 0: the first-win flag is then set to false.
    const int daysPassed = orrin::dayNumber(now) - orrin::dayNumber(lastLaunch);
    if (daysPassed == 0) return;
    Settings::set(Settings::kShowFirstWinOfDay, lastLaunch != 0);
    store(Settings::kLoginDays, "lt_login_days", Settings::getInt(Settings::kLoginDays, 0) + 1);
    updateStreak(daysPassed == 1);
    // 0 means that no travel is under way. The day moves on by one per day with a launch, however
    // many were skipped.
    if (const int travelDay = Settings::getInt(Settings::kEventTravelDay, 0); travelDay > 0) {
        Settings::set(Settings::kEventTravelDay, travelDay + 1);
    }
}

}  // namespace

void UserTimeTracker::onAppLaunch() {
    tracker.emplace().onAppLaunch();
}

void UserTimeTracker::onAppEnterForeground() {
    if (tracker) tracker->onAppEnterForeground();
}

void UserTimeTracker::onAppEnterBackground() {
    if (tracker) tracker->onAppEnterBackground();
}

std::time_t UserTimeTracker::getLastLaunchTime() {
    return Settings::getInt(Settings::kLastLaunchTime, 0);
}

void UserTimeTrackerImpl::onAppLaunch() {
    const std::time_t now = clock::now();
    _foregroundStart = now;
    reportRetention(now - recordFirstLaunch(static_cast<int>(now)));
    turnDay(UserTimeTracker::getLastLaunchTime(), now);
    store(Settings::kLastLaunchTime, "last_open_time", static_cast<int>(now));
}

void UserTimeTrackerImpl::onAppEnterForeground() {
    _foregroundStart = clock::now();
}

void UserTimeTrackerImpl::onAppEnterBackground() {
    if (_foregroundStart == 0) return;
    // Taking the mark clears it, so a second call without a return to the foreground adds nothing.
    const std::time_t seconds = clock::now() - std::exchange(_foregroundStart, 0);
    if (seconds < 1) return;
    Settings::set(Settings::kAccumulateTime,
                  static_cast<int>(Settings::getInt(Settings::kAccumulateTime, 0) + seconds));
}
