/*
 * Serves reads from a JSON object in memory and writes that object whole to its file at each
 * change. One mutex covers both the change and its write, so the file receives the changes in the
 * order in which memory did.
 */
#include "engine/io/UserDefaults.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace engine {

UserDefaults& UserDefaults::get() {
    static Immortal<UserDefaults> instance(files::getWritablePath() + "UserDefaults.json");
    return *instance;
}

// `_values` starts as an empty object and stays one when the file is missing, is no JSON or holds
// something else, such as `[1]`: the other methods use it as an object without asking.
UserDefaults::UserDefaults(std::string path) : _path(std::move(path)), _values(std::make_unique<Json>(Json::object())) {
    const std::optional<std::string> text = files::readStateText(_path);
    if (!text) return;
    if (auto stored = tryParseJson(*text); stored && stored->is_object()) {
        *_values = std::move(*stored);
    } else {
        log::error("Damaged settings in %s; starting afresh", _path.c_str());
    }
}

UserDefaults::~UserDefaults() = default;

bool UserDefaults::has(std::string_view key) const {
    const std::lock_guard lock(_mutex);
    return _values->contains(key);
}

bool UserDefaults::getBool(std::string_view key, bool fallback) const {
    const std::lock_guard lock(_mutex);
    return opt(*_values, key, fallback);
}

int UserDefaults::getInt(std::string_view key, int fallback) const {
    const std::lock_guard lock(_mutex);
    return opt(*_values, key, fallback);
}

std::string UserDefaults::getString(std::string_view key, const std::string& fallback) const {
    const std::lock_guard lock(_mutex);
    return opt(*_values, key, fallback);
}

void UserDefaults::setBool(std::string_view key, bool value) {
    store(key, value);
}

void UserDefaults::setInt(std::string_view key, int value) {
    store(key, value);
}

void UserDefaults::setString(std::string_view key, const std::string& value) {
    store(key, value);
}

void UserDefaults::remove(std::string_view key) {
    const std::lock_guard lock(_mutex);
    // Removing an absent key erases 0 members and so costs no write.
    if (_values->erase(std::string(key)) > 0) save();
}

void UserDefaults::clear() {
    const std::lock_guard lock(_mutex);
    _values->clear();
    save();
}

void UserDefaults::store(std::string_view key, Json value) {
    const std::lock_guard lock(_mutex);
    // A missing key reads as null, which equals no boolean, number or text, so a first value of
    // false or 0 is still stored.
    if (member(*_values, key) == value) return;
    (*_values)[std::string(key)] = std::move(value);
    save();
}

// Needs `_mutex` held by the caller; locking it here again would deadlock.
void UserDefaults::save() const {
    files::writeState(_path, dumpJson(*_values));
}

}  // namespace engine
