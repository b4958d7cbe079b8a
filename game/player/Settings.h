#pragma once

#include <string>

/// The game's small flags, counters and times, kept in the user defaults. Every write is flushed at once and nothing
/// is cached. Progress that must reach the cloud save lives in UserData instead. Times are seconds since the epoch.
class Settings {
public:
    Settings() = delete;

    // Switches of the settings dialog; all three are on by default.
    static constexpr const char* kMusicOn = "music";
    static constexpr const char* kSoundOn = "sound";
    static constexpr const char* kVibrateOn = "vibrate";

    // Launch tracking.
    static constexpr const char* kFirstLaunchTime = "firstLT";
    static constexpr const char* kLastLaunchTime = "lastLT";
    static constexpr const char* kFirstInstallVersion = "first_install_version";
    static constexpr const char* kLoginDays = "loginDays";
    static constexpr const char* kContinueLoginDays = "continueLoginDays";
    static constexpr const char* kMaxContinueLoginDays = "maxContinueLoginDays";
    /// Seconds spent in the foreground over all launches.
    static constexpr const char* kAccumulateTime = "acTime";

    // Prompts and one-off rewards.
    static constexpr const char* kPrivacyAccepted = "privacyAccepted";
    static constexpr const char* kRateUsClicked = "rate_us_clicked";
    /// True while today's first-win gift is still to be given.
    static constexpr const char* kShowFirstWinOfDay = "dayFirstWin";
    /// Level number (from 1) at which signing in was last suggested.
    static constexpr const char* kLastSignGuideLevel = "signGuideLevel";
    static constexpr const char* kHasGetAttReward = "hasShowAttReward";
    static constexpr const char* kLastShowAttRewardTime = "lastShowAttRewardTime";
    static constexpr const char* kShowAttRewardCount = "showAttRewardCount";
    static constexpr const char* kThemeDialogEnter = "ThemeEnter";

    // Level play. The two tutorial flags are true while the tutorial is still due.
    static constexpr const char* kLastBossFailedLevel = "bossFailedLevel";
    static constexpr const char* kChallengeLevelViewd = "clgLvlViewd";
    static constexpr const char* kPressPinTutorial = "pressPinTutorial";
    static constexpr const char* kMagnetTutorial = "magnetTutorial";

    // Travel event.
    static constexpr const char* kDailyEntryFirstEnterFlag = "dailyEntryFirstEnter";
    static constexpr const char* kEventFinishIndex = "EventFinishIndex";
    static constexpr const char* kLastEventStage = "lastEventStage";
    static constexpr const char* kLastEventState = "lastEventState";
    static constexpr const char* kEventNewAchiFlag = "eventNewAchiFlag";
    static constexpr const char* kEventTravelDay = "EventTravelDay";
    /// The server's puzzle id of the current event, not a level number.
    static constexpr const char* kEventPuzzleId = "EventPuzzleId";

    // City builder.
    /// True until the city button is first pressed.
    static constexpr const char* kBuildingBtnFirstClick = "buildBtnFirstClick";
    /// Name of the city being built; empty stands for the first, "1".
    static constexpr const char* kCurrentCity = "currentCity";
    static constexpr const char* kCityViewd = "cityViewd";
    static constexpr const char* kCityUnlocked = "cityUnlocked";

    static bool getBool(const std::string& key, bool def);
    static int getInt(const std::string& key, int def);
    static std::string getString(const std::string& key);

    static void set(const std::string& key, bool value);
    static void set(const std::string& key, int value);
    static void set(const std::string& key, const std::string& value);
    /// Without this overload a string literal would be stored as the bool true.
    static void set(const std::string& key, const char* value);

    static bool isMusicOn(bool def = true);
    /// Also stops or restarts the music.
    static void setMusicOn(bool on);
    static bool isVibrateOn(bool def = true);
    /// Switching it on vibrates once, so the player feels what they chose.
    static void setVibrateOn(bool on);

    /// Deletes every user default, also those that the framework owns.
    static void clearAllData();
};
