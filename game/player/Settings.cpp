/*
 * Passes the game's settings straight to the engine's user defaults and keeps no copy of its own.
 * The music and vibration setters also act on the new choice at once.
 */
#include "game/player/Settings.h"

#include "engine/io/UserDefaults.h"
#include "game/app/Sounds.h"
#include "platform/bridge/Velko.h"

using engine::UserDefaults;

bool Settings::getBool(const std::string& key, bool def) {
    return UserDefaults::get().getBool(key, def);
}

int Settings::getInt(const std::string& key, int def) {
    return UserDefaults::get().getInt(key, def);
}

std::string Settings::getString(const std::string& key) {
    return UserDefaults::get().getString(key);
}

void Settings::set(const std::string& key, bool value) {
    UserDefaults::get().setBool(key, value);
}

void Settings::set(const std::string& key, int value) {
    UserDefaults::get().setInt(key, value);
}

void Settings::set(const std::string& key, const std::string& value) {
    UserDefaults::get().setString(key, value);
}

// `value` must not be null, since std::string cannot be built from a null pointer.
void Settings::set(const std::string& key, const char* value) {
    set(key, std::string(value));
}

bool Settings::isMusicOn(bool def) {
    return getBool(kMusicOn, def);
}

void Settings::setMusicOn(bool on) {
    set(kMusicOn, on);
    // The flag is stored first, so whatever reads it while the music starts or stops finds the new
    // choice.
    if (on) {
        Sounds::playBackgroundMusic();
    } else {
        Sounds::stopBackgroundMusic();
    }
}

bool Settings::isVibrateOn(bool def) {
    return getBool(kVibrateOn, def);
}

void Settings::setVibrateOn(bool on) {
    set(kVibrateOn, on);
    if (on) velko::vibrate();
}

void Settings::clearAllData() {
    UserDefaults::get().clear();
}
