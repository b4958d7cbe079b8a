/*
 * Checks how launches and pauses turn into login days, streaks, retention events and time played.
 * The tests set a virtual clock, call the tracker's app hooks and read back settings, a user
 * property and events. What the tracker stores carries over from one call to the next, so the
 * steps depend on their order.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "game/player/Settings.h"
#include "game/services/UserTimeTracker.h"
#include "host/java/DesktopJava.h"

using namespace engine;

namespace {

constexpr int kHour = 60 * 60;
/// Noon in Berlin on 26 March 2027, two days before the clocks go forward.
constexpr int kFirstLaunch = 1'806'058'800;

TEST(UserTimeTracker, CountsLocalDaysStreaksAndRetention) {
    // Fixes the time zone, so that midnight and the clock change fall alike on any machine.
    // tzset() makes the new value count.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    host::DesktopJava java;
    // Hours run from noon on the first day: 11 is still that day and 12 is midnight. After the
    // short day the next midnight comes at 59, not 60. The gap before 7 * 24 resets the streak to
    // 1 but keeps the longest at 4.
    const struct {
        int hours, loginDays, streak, longestStreak;
        bool armsFirstWin;
        const char* event;
    } launches[] = {
        {0, 1, 1, 0, false, ""},
        {11, 1, 1, 0, false, ""},
        {12, 2, 2, 2, true, ""},
        {30, 2, 2, 2, false, "Day_1_retention"},
        {31, 2, 2, 2, false, ""},
        {36, 3, 3, 3, true, ""},
        {59, 4, 4, 4, true, "Day_2_retention"},  // That day had 23 hours.
        {7 * 24, 5, 1, 4, true, "Day_7_retention"},
        {8 * 24, 6, 2, 4, true, ""},
    };
    for (const auto& launch : launches) {
        SCOPED_TRACE(launch.hours);
        clock::useVirtual(kFirstLaunch + launch.hours * kHour);
        // Cleared each time, so the flag shows what this launch did.
        Settings::set(Settings::kShowFirstWinOfDay, false);
        UserTimeTracker::onAppLaunch();

        EXPECT_EQ(java.getUserProperty("lt_login_days"), std::to_string(launch.loginDays));
        EXPECT_EQ(Settings::getInt(Settings::kContinueLoginDays, 0), launch.streak);
        EXPECT_EQ(Settings::getInt(Settings::kMaxContinueLoginDays, 0), launch.longestStreak);
        EXPECT_EQ(Settings::getBool(Settings::kShowFirstWinOfDay, false), launch.armsFirstWin);
        std::string events;
        // Names are joined, so an unexpected second event would fail the comparison too.
        for (const auto& event : java.takeEvents()) events += event.name;
        EXPECT_EQ(events, launch.event);
        if (launch.hours == 36)
            Settings::set(Settings::kEventTravelDay, 1 + Settings::getInt(Settings::kEventTravelDay, 0));
    }
    // Set to 1 at hour 36, it gains one at each of the three later launches. The earlier ones left
    // it at 0.
    EXPECT_EQ(Settings::getInt(Settings::kEventTravelDay, 0), 4) << "the travel day counts only once it has begun";
    EXPECT_EQ(Settings::getInt(Settings::kFirstLaunchTime, 0), kFirstLaunch);
    EXPECT_EQ(Settings::getString(Settings::kFirstInstallVersion), "1.3.0");
}

TEST(UserTimeTracker, AddsUpOnlyTheTimeInTheForeground) {
    clock::useVirtual(kFirstLaunch);
    UserTimeTracker::onAppLaunch();
    clock::advance(61.9);
    UserTimeTracker::onAppEnterBackground();
    clock::advance(1000);
    // A second pause without a return adds nothing to the 61 whole seconds.
    UserTimeTracker::onAppEnterBackground();
    UserTimeTracker::onAppEnterForeground();
    // The clock is set back while the app is open, and the negative span must not shorten the
    // total.
    clock::jump(-500);
    UserTimeTracker::onAppEnterBackground();
    EXPECT_EQ(Settings::getInt(Settings::kAccumulateTime, 0), 61);
}

}  // namespace
