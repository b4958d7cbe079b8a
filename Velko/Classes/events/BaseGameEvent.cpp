/*
 * Reads an event's settings from its bundle and passes its changing numbers, the state and the
 * finish count, through to the store, which files them under the event's id.
 */
#include "Velko/Classes/events/BaseGameEvent.h"

#include "Velko/Classes/events/BaseEventStore.h"
#include "Velko/Classes/util/JsonUtils.h"
#include "engine/core/Clock.h"

namespace orrin {
namespace {

constexpr const char* kStateKey = "st";

}  // namespace

BaseGameEvent::BaseGameEvent(EventAsset* asset) : _asset(asset) {
    BaseGameEvent::loadConfigs();
}

void BaseGameEvent::loadConfigs() {
    _config = parseJsonFile(_asset->getPath("config.json"));
}

std::time_t BaseGameEvent::getTimeConfig(const std::string& key) const {
    std::tm time{};
    // The zeroed tm leaves the seconds and the daylight saving flag at 0, so mktime reads the text
    // as standard time. A text that does not fit the format gives 0.
    return strptime(getString(key).c_str(), "%Y-%m-%d %H:%M", &time) ? std::mktime(&time) : 0;
}

float BaseGameEvent::getTimeLeft() const {
    return static_cast<float>(getEndTime() - engine::clock::now());
}

std::string BaseGameEvent::getString(const std::string& key) const {
    return opt(_config, key, "");
}

BaseGameEvent::State BaseGameEvent::getState() const {
    // The store answers 0 for a state not yet set, which is kWaiting.
    return static_cast<State>(getStore()->getEventIntValue(this, kStateKey));
}

void BaseGameEvent::setState(State state) {
    getStore()->setEventValue(this, kStateKey, static_cast<int>(state));
}

int BaseGameEvent::getFinishCount() const {
    return getStore()->getFinishCount(this);
}

void BaseGameEvent::setFinishCount(int count) {
    getStore()->setFinishCount(this, count);
}

}  // namespace orrin
