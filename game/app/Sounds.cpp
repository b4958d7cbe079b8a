/*
 * Plays the game's effects and its looping music through AudioEngine, as far as the player's
 * settings allow. Each effect played by type leaves the id of its latest play in a map, which
 * stopping, pausing and resuming look up. A second set holds the effects that the game itself
 * paused, so that resuming everything after a stay in the background can hold them back again.
 */
#include "game/app/Sounds.h"

#include <iterator>
#include <map>
#include <set>
#include <utility>

#include "engine/audio/AudioEngine.h"
#include "game/player/Settings.h"

using namespace engine;

namespace {

// In the order of Sounds::EffectType.
// clang-format off
constexpr const char* kEffectNames[] = {
    "click", "win", "power_up", "coin_show", "coin_collect", "pull", "bomb", "pop_explode", "ashes", "done",
    "boss_done", "drive", "fail", "full", "bang", "box_open", "get_item", "board_close", "board_open", "buy",
    "theme_first_show", "collect", "bonustime_dialog_show", "boss_done_coin_show", "lucky_draw_wheel",
    "lucky_draw_win", "lucky_draw_casual_prize", "lucky_draw_special_prize", "lucky_draw_dialog_show", "award_claim",
    "travel_collect", "travel_shine", "shake", "chest_first_show", "upgrade",
    "house_complete", "board_jump", "city_unlock", "moveable_pin", "light",
    "mini_event", "minievent_ball_collect", "mini_event_show", "challenge_magnet", "done_hit",
    "pointer", "done_flag", "first_win", "events/pop_up", "events/star_appear",
    "events/star_collect", "events/coin_show", "events/award_prompt", "events/box_show", "events/award",
    "events/bubble_pop_up", "travel_map_collect", "travel_map_done",
};
// clang-format on
static_assert(std::size(kEffectNames) == Sounds::kEffectCount);

// A new play of the same effect overwrites the id, and the earlier one can then no longer be
// stopped by itself. An entry outlives its sound: only stopEffect takes it out.
std::map<Sounds::EffectType, AudioId> gLatestPlays;
/// Paused by the game itself, as against by the app going to the background.
std::set<Sounds::EffectType> gPausedEffects;

// What a null path plays. It survives stopBackgroundMusic, so the same track can be started again.
std::string gMusicPath = Sounds::DEFAULT_MUSIC;
// Still set while the music is merely paused, kNoAudio once it has been stopped.
AudioId gMusic = kNoAudio;

bool isSoundOn() {
    return Settings::getBool(Settings::kSoundOn, true);
}

// An effect that has no entry answers kNoAudio, and its callers pass that on to the engine.
AudioId latestPlayOf(Sounds::EffectType effect) {
    const auto play = gLatestPlays.find(effect);
    return play != gLatestPlays.end() ? play->second : kNoAudio;
}

}  // namespace

// The enum's value is the index into the table, so both must keep the same order: kEventPopUp,
// number 48, gives "sfx/events/pop_up.mp3". The static_assert checks only the count, not the
// order.
std::string Sounds::getEffectPath(EffectType effect) {
    return std::string("sfx/") + kEffectNames[static_cast<int>(effect)] + ".mp3";
}

void Sounds::preloadEffects() {
    for (int effect = 0; effect < kEffectCount; ++effect) {
        AudioEngine::get().preload(getEffectPath(static_cast<EffectType>(effect)));
    }
}

void Sounds::playEffect(EffectType effect, bool loop) {
    if (!isSoundOn()) return;
    gLatestPlays[effect] = AudioEngine::get().play(getEffectPath(effect), loop);
    // The new play is running, so a pause of the one before must not make resumeMusic hold it.
    gPausedEffects.erase(effect);
}

void Sounds::playEffect(const std::string& path, bool loop) {
    if (isSoundOn()) AudioEngine::get().play(path, loop);
}

void Sounds::stopEffect(EffectType effect) {
    AudioEngine::get().stop(latestPlayOf(effect));
    gLatestPlays.erase(effect);
    gPausedEffects.erase(effect);
}

void Sounds::pauseEffect(EffectType effect) {
    AudioEngine::get().pause(latestPlayOf(effect));
    gPausedEffects.insert(effect);
}

void Sounds::resumeEffect(EffectType effect) {
    AudioEngine::get().resume(latestPlayOf(effect));
    gPausedEffects.erase(effect);
}

// Returns early when music is on and the path is null or the current one, so repeated calls do not
// restart the track. A new path is stored before the setting is looked at: a later call with null
// then plays it.
void Sounds::playBackgroundMusic(const char* path) {
    if (gMusic != kNoAudio && (!path || gMusicPath == path)) return;
    if (path) gMusicPath = path;
    if (!Settings::isMusicOn()) return;
    stopBackgroundMusic();
    gMusic = AudioEngine::get().play(gMusicPath, true);
}

void Sounds::stopBackgroundMusic() {
    // The id is cleared as well, or the next playBackgroundMusic would take the music to be still
    // on and return.
    AudioEngine::get().stop(std::exchange(gMusic, kNoAudio));
}

void Sounds::pauseMusic() {
    AudioEngine::get().pauseAll();
}

void Sounds::resumeMusic() {
    AudioEngine::get().resumeAll();
    // resumeAll has just woken the held effects too, so they are paused again, and that has to
    // come second.
    for (const EffectType effect : gPausedEffects) AudioEngine::get().pause(latestPlayOf(effect));
}

void Sounds::applicationDidEnterBackground() {
    pauseMusic();
}

void Sounds::applicationWillEnterForeground() {
    resumeMusic();
}
