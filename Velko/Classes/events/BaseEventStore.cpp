#include "Velko/Classes/events/BaseEventStore.h"

#include <fstream>
#include <memory>

#include "Velko/Classes/events/EventAssetManager.h"
#include "Velko/Classes/util/JsonUtils.h"
#include "Velko/Classes/util/TextUtils.h"
#include "engine/io/Files.h"
#include "engine/io/TaskQueue.h"

using namespace engine;

namespace orrin {
namespace {

constexpr const char* kFinishCountKey = "fc";

std::string statesPath() {
    return files::getWritablePath() + "event_states";
}

std::string achvsPath() {
    return files::getWritablePath() + "event_achv";
}

/// The member `key`, ready to be written into, whatever a damaged file had in its place or in its parent's.
Json& objectAt(Json& parent, const std::string& key) {
    if (!parent.is_object()) parent = Json::object();
    Json& child = parent[key];
    if (!child.is_object()) child = Json::object();
    return child;
}

}  // namespace

BaseEventStore::BaseEventStore() {
    loadStates();
}

// The running event

BaseGameEvent* BaseEventStore::getActiveEvent() {
    if (_activeEvent && _activeEvent->getAsset()->st == EventAsset::State::kRemoved) dropActiveEvent();
    if (!_activeEvent) {
        if (EventAsset* asset = EventAssetManager::shared()->getFirstAsset()) _activeEvent = makeEvent(asset);
    }
    return _activeEvent;
}

void BaseEventStore::removeEvent(BaseGameEvent* event) {
    event->setState(BaseGameEvent::State::kRemoved);
    EventAssetManager::shared()->removeAsset(event->getAsset());
    if (event == _activeEvent) dropActiveEvent();
}

void BaseEventStore::dropActiveEvent() {
    // An event may ask for its own removal.
    if (_activeEvent) keepForFrame(_activeEvent);
    _activeEvent.reset();
}

// Values

int BaseEventStore::getEventIntValue(const BaseGameEvent* event, const std::string& key) const {
    const Json& value = member(member(_states, std::to_string(event->getId())), key);
    return tryGet<int>(value).value_or(value == true ? 1 : 0);
}

void BaseEventStore::setEventValue(const BaseGameEvent* event, const std::string& key, int value) {
    objectAt(_states, std::to_string(event->getId()))[key] = value;
    saveStates();
}

int BaseEventStore::getFinishCount(const BaseGameEvent* event) const {
    return getEventIntValue(event, kFinishCountKey);
}

void BaseEventStore::setFinishCount(const BaseGameEvent* event, int count) {
    setEventValue(event, kFinishCountKey, count);
}

void BaseEventStore::clearStates() {
    if (!_states.is_null()) _states = Json::object();
    dropActiveEvent();
    saveStates();
}

void BaseEventStore::loadStates() {
    if (_states.is_null()) _states = parseMsgPackFile(statesPath());
}

void BaseEventStore::saveStates() const {
    files::writeState(statesPath(), toMsgPack(_states));
}

// Achievements

void BaseEventStore::saveAchv(const BaseEventAchv* achv) const {
    // Compact JSON has no line feeds of its own.
    TaskQueue::io().post([path = achvsPath(), line = dumpJson(achv->toJson()) + "\n"] {
        std::ofstream(path, std::ios::app | std::ios::binary) << line;
    });
}

void BaseEventStore::loadAchvs(std::function<void(const Achvs&)> callback) {
    const auto records = std::make_shared<std::vector<Json>>();
    const auto read = [path = achvsPath(), records] {
        // A file too large for any list of achievements is set aside unread, and the list starts afresh.
        for (const std::string& line : split(files::readStateText(path).value_or(""), '\n')) {
            if (auto record = tryParseJson(line)) records->push_back(std::move(*record));
        }
    };
    // Counted objects belong to the main thread, so they are made there.
    TaskQueue::io().post(read, [this, records, callback = std::move(callback)] {
        Achvs achvs;
        for (const Json& record : *records) {
            if (RefPtr<BaseEventAchv> achv = makeAchv(record)) achvs.push_back(std::move(achv));
        }
        if (callback) callback(achvs);
    });
}

}  // namespace orrin
