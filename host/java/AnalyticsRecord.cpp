/*
 * Registers handlers for the analytics calls and keeps the events and user properties of one
 * service, while the calls for the others do nothing. The handlers write and the getters read
 * under one mutex. They capture this object, so no call may come in after it is destroyed.
 */
#include "host/java/AnalyticsRecord.h"

#include "host/java/JavaMethods.h"

namespace host {

using Text = const std::string&;

AnalyticsRecord::AnalyticsRecord(JavaMethods& methods, bool keepsEvents) : _keepsEvents(keepsEvents) {
    // Every event comes to two services and some to a third; the one recorded here gets its numbers unrounded.
    methods.add("onThinkingEvent", [this](Text name) { addEvent(name, "null"); });
    methods.add("onThinkingEvent", [this](Text name, Text params) { addEvent(name, params); });
    methods.add("setThinkingUserProperty", [this](Text name, Text value) { setUserProperty(name, value); });
    // Numbers are kept as text, so 15 reads back as "15".
    methods.add("setThinkingUserProperty",
                [this](Text name, int value) { setUserProperty(name, std::to_string(value)); });

    methods.add("onFirebaseEvent", [](Text) {});
    for (const char* name : {"onFirebaseEvent", "setFirebaseUserProperty", "onAdjustEvent"}) {
        methods.add(name, [](Text, Text) {});
    }
}

std::vector<DesktopJava::Event> AnalyticsRecord::takeEvents() {
    const std::lock_guard lock(_mutex);
    // Taking and emptying happen under one lock, so an event that comes in meanwhile lands in the
    // next batch and none is lost.
    return std::exchange(_events, {});
}

std::string AnalyticsRecord::getUserProperty(Text name) const {
    const std::lock_guard lock(_mutex);
    const auto found = _userProperties.find(name);
    return found == _userProperties.end() ? std::string() : found->second;
}

void AnalyticsRecord::addEvent(Text name, Text params) {
    const std::lock_guard lock(_mutex);
    // The flag governs events only; user properties are kept either way.
    if (_keepsEvents) _events.push_back({name, params});
}

void AnalyticsRecord::setUserProperty(Text name, Text value) {
    const std::lock_guard lock(_mutex);
    _userProperties[name] = value;
}

}  // namespace host
