/*
 * Keeps an event's state in memory between load and save; the setters change that copy alone, so a
 * change lasts only once save has run.
 */
#include "game/events/EventRecord.h"

#include <algorithm>
#include <climits>

#include "Velko/Classes/util/JsonUtils.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"

using namespace engine;

std::string EventRecord::getPath() const {
    return files::getWritablePath() + _fileName;
}

void EventRecord::load() {
    _values = orrin::parseMsgPackFile(getPath());
    // Anything but an object is discarded, so keyed reads and writes meet an object or null.
    if (!_values.is_object()) _values = nullptr;
}

void EventRecord::save() const {
    files::writeState(getPath(), toMsgPack(_values));
}

void EventRecord::set(const char* key, Json value) {
    _values[key] = std::move(value);
}

void EventRecord::setWindow(std::time_t start, std::time_t end) {
    set("start", start);
    set("end", end);
}

int EventRecord::getSecondsLeft() const {
    const std::time_t now = clock::now();
    // Clamping before the subtraction keeps the result between 0 and INT_MAX.
    return static_cast<int>(std::clamp(getEnd(), now, now + INT_MAX) - now);
}
