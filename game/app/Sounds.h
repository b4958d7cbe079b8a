#pragma once

#include <string>

/// The game's sound effects and its one music track. Effects play only while the setting "sound" is on, music only
/// while "music" is.
class Sounds {
public:
    /// Each is named after its file in "sfx/", or in "sfx/events/" for those that begin with kEvent.
    enum class EffectType {
        kClick = 0,
        kWin,
        kPowerUp,
        kCoinShow,
        kCoinCollect,
        kPull,
        kBomb,
        kPopExplode,
        kAshes,
        kDone,
        kBossDone = 10,
        kDrive,
        kFail,
        kFull,
        kBang,
        kBoxOpen,
        kGetItem,
        kBoardClose,
        kBoardOpen,
        kBuy,
        kThemeFirstShow = 20,
        kCollect,
        kBonusTimeDialogShow,
        kBossDoneCoinShow,
        kLuckyDrawWheel,
        kLuckyDrawWin,
        kLuckyDrawCasualPrize,
        kLuckyDrawSpecialPrize,
        kLuckyDrawDialogShow,
        kAwardClaim,
        kTravelCollect = 30,
        kTravelShine,
        kShake,
        kChestFirstShow,
        kUpgrade,
        kHouseComplete,
        kBoardJump,
        kCityUnlock,
        kMoveablePin,
        kLight,
        kMiniEvent = 40,
        kMiniEventBallCollect,
        kMiniEventShow,
        kChallengeMagnet,
        kDoneHit,
        kPointer,
        kDoneFlag,
        kFirstWin,
        kEventPopUp,
        kEventStarAppear,
        kEventStarCollect = 50,
        kEventCoinShow,
        kEventAwardPrompt,
        kEventBoxShow,
        kEventAward,
        kEventBubblePopUp,
        kTravelMapCollect,
        kTravelMapDone,
    };
    static constexpr int kEffectCount = static_cast<int>(EffectType::kTravelMapDone) + 1;

    static constexpr const char* DEFAULT_MUSIC = "sfx/bg.mp3";

    Sounds() = delete;

    static std::string getEffectPath(EffectType effect);
    static void preloadEffects();

    static void playEffect(EffectType effect, bool loop = false);
    /// Such a play cannot be stopped or paused by itself.
    static void playEffect(const std::string& path, bool loop = false);

    // These act on the effect's latest play.
    static void stopEffect(EffectType effect);
    static void pauseEffect(EffectType effect);
    static void resumeEffect(EffectType effect);

    /// Loops `path`, or the current music when it is null. A path becomes current even while music is switched off.
    static void playBackgroundMusic(const char* path = nullptr);
    static void stopBackgroundMusic();

    /// Pauses everything, effects too.
    static void pauseMusic();
    /// Resumes everything but the effects held by `pauseEffect`.
    static void resumeMusic();

    static void applicationDidEnterBackground();
    static void applicationWillEnterForeground();
};
