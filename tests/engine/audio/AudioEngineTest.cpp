/*
 * Checks the state that the audio engine reports for its plays, with a working output, with none,
 * and with one that opens late. The sounds are silent WAV files written on the spot, and the SDL
 * driver is chosen through the environment before the device is opened. Decoding goes on behind
 * the calls, so the tests settle before they read a state that depends on it. The engine is one
 * shared object, so a test has to close the device it opened.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <mutex>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Missing.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

using enum AudioState;

/// A silent WAV file: 8-bit mono at 8 kHz.
std::string writeSound(const std::string& name, uint32_t seconds) {
    // Copies the number in the host's byte order, which is right for a WAV file on a little-endian
    // machine.
    const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
    const uint32_t bytes = seconds * 8000;
    const std::string path = files::getWritablePath() + name;
    // The size 36 + bytes counts what follows it: 4 for WAVE, 24 for the format chunk and 8 for
    // the data header. Some words pack two 16-bit fields, low half first: 0x00080001 is a block of
    // 1 byte and 8 bits a sample. Unsigned 8-bit samples are silent at 0x80, not at 0.
    files::write(path, "RIFF" + word(36 + bytes) + "WAVEfmt " + word(16) + word(0x00010001) + word(8000) + word(8000) +
                           word(0x00080001) + "data" + word(bytes) + std::string(bytes, '\x80'));
    return path;
}

/// The parameter is the sound driver: the books must be the same with an output and without one.
struct AudioEngineTest : testing::TestWithParam<std::string> {
    AudioEngineTest() {
        // The driver must be set before openDevice. The fields below are initialised before this
        // body, so the sound files exist by now.
        setenv("SDL_AUDIODRIVER", GetParam().c_str(), 1);
        EXPECT_EQ(audio.openDevice(), GetParam() == "dummy");
    }
    ~AudioEngineTest() override { audio.closeDevice(); }

    AudioEngine& audio = AudioEngine::get();
    const std::string effect = writeSound("effect.wav", 15);
    const std::string music = writeSound("music.wav", 30);
};

TEST_P(AudioEngineTest, PausesResumesAndStopsEachPlay) {
    const AudioId tune = audio.play(music, true);
    const AudioId pop = audio.play(effect);
    audio.pauseAll();  // Before the effect has been decoded.
    ASSERT_TRUE(settle(20));
    EXPECT_EQ(audio.getState(pop), kPaused);

    // Resuming one play must leave the others paused, even though a single pauseAll stopped them
    // together.
    audio.resume(pop);
    EXPECT_EQ(audio.getState(pop), kPlaying);
    EXPECT_EQ(audio.getState(tune), kPaused);
    audio.resumeAll();
    audio.stop(pop);
    EXPECT_EQ(audio.getState(pop), kStopped);
    EXPECT_EQ(audio.getState(tune), kPlaying);
}

TEST_P(AudioEngineTest, AFloodOfEffectsSparesTheMusicAndStaleIdsHarmNothing) {
    const AudioId tune = audio.play(music, true);
    const AudioId first = audio.play(effect);
    // With the first one, 101 plays of the effect are asked for, more than the engine keeps at
    // once. The oldest gives way, while the looping music stays.
    for (int count = 0; count < 100; ++count) audio.play(effect);
    const AudioId last = audio.findPlay(effect);
    EXPECT_EQ(audio.getState(first), kStopped);

    // Covers an id whose play is over, the id of no play, and one past the id that findPlay
    // answered.
    for (const AudioId stale : {first, kNoAudio, last + 1}) {
        audio.pause(stale);
        audio.stop(stale);
    }
    EXPECT_EQ(audio.getState(tune), kPlaying);
    EXPECT_EQ(audio.getState(last), kPlaying);
}

TEST_P(AudioEngineTest, MissingAndDamagedFilesPlayNothing) {
    // Empties the record of missing files, so that the list below holds only what this test
    // caused.
    takeMissing();
    EXPECT_EQ(audio.play("sfx/absent.mp3"), kNoAudio);
    EXPECT_THAT(takeMissing(), testing::ElementsAre("sfx/absent.mp3"));

    files::write(effect, "not a sound");
    // Looped, so that it cannot reach kStopped just by running out. Without an output the damage
    // goes unnoticed and the play counts as running.
    const AudioId damaged = audio.play(effect, true);
    ASSERT_TRUE(settle(20));
    EXPECT_EQ(audio.getState(damaged), GetParam() == "dummy" ? kStopped : kPlaying);
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioEngineTest, testing::Values("dummy", "absent"));

// The output opens only after the first frame, by which time the splash has preloaded its sounds and started its music.
TEST(AudioEngineLateDeviceTest, TakesOverThePreloadsAndTheLoopsButNotTheOneShots) {
    AudioEngine& audio = AudioEngine::get();
    const std::string music = writeSound("music.wav", 30);  // Long enough to be streamed.
    const std::string hum = writeSound("hum.wav", 15);      // Decoded whole.
    const std::string pop = writeSound("pop.wav", 1);
    const std::string damaged = files::getWritablePath() + "damaged.wav";
    files::write(damaged, "not a sound");
    std::mutex mutex;
    std::vector<std::string> lines;
    // Lines may come from other threads than the test's, hence the lock.
    log::setSink([&](log::Level, const std::string& line) {
        const std::lock_guard lock(mutex);
        lines.push_back(line);
    });

    const AudioId tune = audio.play(music, true, 0.5f);
    const AudioId paused = audio.play(hum, true);
    audio.pause(paused);
    const AudioId once = audio.play(pop);
    audio.preload(damaged);  // Only its decoding's complaint shows that the device has had it.
    // The driver is set only now: the plays above were all started while the device was closed.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio.openDevice());
    ASSERT_TRUE(settle(20));

    EXPECT_EQ(audio.getState(tune), kPlaying);
    EXPECT_EQ(audio.getState(paused), kPaused);
    EXPECT_EQ(audio.getState(once), kStopped);
    audio.resume(paused);
    // A second wait gives a failed decoding time to show as kStopped, so kPlaying means that the
    // hum was taken over with its sound.
    ASSERT_TRUE(settle(20));
    EXPECT_EQ(audio.getState(paused), kPlaying);
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("Cannot decode " + damaged)));

    // The sink refers to the local mutex and lines, so it must go before they do.
    log::setSink({});
    audio.closeDevice();
}

}  // namespace
}  // namespace engine
