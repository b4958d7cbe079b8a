#pragma once

#include <ctime>

/// Keeps the player's launch history in the settings, reports retention, and turns the day for daily features.
class UserTimeTracker {
public:
    UserTimeTracker() = delete;

    static void onAppLaunch();
    static void onAppEnterForeground();
    static void onAppEnterBackground();

    /// 0 before the first launch.
    static std::time_t getLastLaunchTime();
};

class UserTimeTrackerImpl {
public:
    void onAppLaunch();
    void onAppEnterForeground();
    void onAppEnterBackground();

private:
    std::time_t _foregroundStart = 0;  ///< 0 outside the foreground.
};
