#pragma once

#include <ctime>
#include <string>

#include "Velko/Classes/events/EventAsset.h"
#include "engine/io/Json.h"

namespace orrin {

class BaseEventStore;

/// A timed event: one ready bundle, seen through its "config.json". Its progress is kept by the store of its kind.
class BaseGameEvent : public engine::Ref {
public:
    /// The numbers are stored, and a kind may add its own.
    enum class State { kWaiting, kRunning, kRemoved };

    /// Reads the configuration. A kind reads its own keys from it in its own constructor.
    explicit BaseGameEvent(EventAsset* asset);

    virtual void loadConfigs();
    virtual BaseEventStore* getStore() const = 0;

    int getId() const { return _asset->id; }
    /// Still there after the bundle has been removed.
    EventAsset* getAsset() const { return _asset; }

    /// Seconds since the epoch; 0 when the configuration has no such time. So an event without an end is over.
    std::time_t getStartTime() const { return getTimeConfig("start"); }
    std::time_t getEndTime() const { return getTimeConfig("end"); }
    /// Reads "2024-03-05 07:30" as standard time in the device's time zone.
    std::time_t getTimeConfig(const std::string& key) const;
    /// In seconds; negative after the end.
    float getTimeLeft() const;
    std::string getString(const std::string& key) const;

    State getState() const;
    void setState(State state);
    int getFinishCount() const;
    void setFinishCount(int count);

protected:
    engine::RefPtr<EventAsset> _asset;
    /// Null when the file is missing or malformed.
    engine::Json _config;
};

}  // namespace orrin
