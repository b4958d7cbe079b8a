#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Velko/Classes/events/BaseEventAchv.h"
#include "Velko/Classes/events/BaseGameEvent.h"

namespace orrin {

/// The base of one kind of timed event's store: which event runs, the small numbers of all its events (in
/// "event_states") and their achievements (in "event_achv"). The files are written on the io queue.
class BaseEventStore {
public:
    using Achvs = std::vector<engine::RefPtr<BaseEventAchv>>;

    BaseEventStore();
    BaseEventStore(const BaseEventStore&) = delete;
    BaseEventStore& operator=(const BaseEventStore&) = delete;
    virtual ~BaseEventStore() = default;

    /// Made from the first ready bundle, and kept until that is removed. Null while none is ready.
    virtual BaseGameEvent* getActiveEvent();
    /// Marks the event as removed, and deletes its bundle. The event itself lasts until the end of the frame.
    void removeEvent(BaseGameEvent* event);

    /// 0 for what has never been stored.
    int getEventIntValue(const BaseGameEvent* event, const std::string& key) const;
    void setEventValue(const BaseGameEvent* event, const std::string& key, int value);
    int getFinishCount(const BaseGameEvent* event) const;
    void setFinishCount(const BaseGameEvent* event, int count);

    /// Does nothing once anything has been loaded or stored.
    void loadStates();
    void saveStates() const;

    void saveAchv(const BaseEventAchv* achv) const;
    /// Answers in a later frame, oldest first. The store has to live until then.
    void loadAchvs(std::function<void(const Achvs&)> callback);

protected:
    virtual engine::RefPtr<BaseGameEvent> makeEvent(EventAsset* asset) = 0;
    /// Null leaves the record out.
    virtual engine::RefPtr<BaseEventAchv> makeAchv(const engine::Json& /*json*/) { return nullptr; }

    /// Forgets the active event and the values of every event, also on disk.
    void clearStates();

private:
    void dropActiveEvent();

    engine::RefPtr<BaseGameEvent> _activeEvent;
    /// Event id, as text -> key -> number.
    engine::Json _states;
};

}  // namespace orrin
