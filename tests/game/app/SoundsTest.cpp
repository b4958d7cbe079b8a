/*
 * Checks the game's sounds by looking up in the audio engine what is playing under a file's path.
 * The tests share the engine and the stored settings, and they steer playback through the app's
 * background and foreground calls and the sound and music switches.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/io/Files.h"
#include "game/app/Sounds.h"
#include "game/player/Settings.h"

using namespace engine;
using Effect = Sounds::EffectType;

namespace {

// Gives kNoAudio when nothing plays that file, which the tests use as the sign of silence.
AudioId playOf(const std::string& path) {
    return AudioEngine::get().findPlay(path);
}

AudioState stateOf(const std::string& path) {
    return AudioEngine::get().getState(playOf(path));
}

TEST(Sounds, EveryEffectHasItsFile) {
    EXPECT_EQ(Sounds::getEffectPath(Effect::kEventCoinShow), "sfx/events/coin_show.mp3");
    // Casts every number below the count, so the enum has to run from 0 without gaps.
    for (int effect = 0; effect < Sounds::kEffectCount; ++effect) {
        const std::string path = Sounds::getEffectPath(static_cast<Effect>(effect));
        EXPECT_TRUE(files::exists(path)) << path;
    }
}

TEST(Sounds, AnEffectThatTheGamePausedStaysPausedInTheForeground) {
    Sounds::playBackgroundMusic();
    Sounds::playEffect(Effect::kDrive, true);
    Sounds::pauseEffect(Effect::kDrive);
    Sounds::applicationDidEnterBackground();
    EXPECT_EQ(stateOf(Sounds::DEFAULT_MUSIC), AudioState::kPaused);

    Sounds::applicationWillEnterForeground();
    EXPECT_EQ(stateOf(Sounds::DEFAULT_MUSIC), AudioState::kPlaying);
    // The music came back by itself, but the effect was paused before the app left, so it waits
    // for its own resume.
    EXPECT_EQ(stateOf("sfx/drive.mp3"), AudioState::kPaused);
    Sounds::resumeEffect(Effect::kDrive);
    EXPECT_EQ(stateOf("sfx/drive.mp3"), AudioState::kPlaying);

    // Stopped first, so that a play found below could come only from the two calls made with sound
    // off.
    Sounds::stopEffect(Effect::kDrive);
    Settings::set(Settings::kSoundOn, false);
    Sounds::playEffect(Effect::kDrive);
    Sounds::playEffect("sfx/drive.mp3");
    EXPECT_EQ(playOf("sfx/drive.mp3"), kNoAudio);
}

TEST(Sounds, MusicRestartsOnlyForAnotherTrackAndIsRememberedWhileOff) {
    const char* city = "sfx/build_bg.mp3";
    Sounds::playBackgroundMusic();
    const AudioId first = playOf(Sounds::DEFAULT_MUSIC);
    ASSERT_NE(first, kNoAudio);
    Sounds::playBackgroundMusic();
    Sounds::playBackgroundMusic(Sounds::DEFAULT_MUSIC);
    // The same id shows that neither the call without a track nor the one naming the current track
    // started it anew.
    EXPECT_EQ(playOf(Sounds::DEFAULT_MUSIC), first);

    Sounds::playBackgroundMusic(city);
    EXPECT_EQ(playOf(Sounds::DEFAULT_MUSIC), kNoAudio);
    EXPECT_NE(playOf(city), kNoAudio);

    Settings::setMusicOn(false);
    // Asked for while music is off, this track stays silent but replaces the city's as the one to
    // start when music returns.
    Sounds::playBackgroundMusic(Sounds::DEFAULT_MUSIC);
    EXPECT_EQ(playOf(Sounds::DEFAULT_MUSIC), kNoAudio);
    Settings::setMusicOn(true);
    EXPECT_NE(playOf(Sounds::DEFAULT_MUSIC), kNoAudio);
    EXPECT_EQ(playOf(city), kNoAudio);
}

}  // namespace
