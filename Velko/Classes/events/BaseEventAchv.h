#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/io/Json.h"

namespace orrin {

/// Something achieved in a timed event: one JSON object, to which a kind may add keys of its own.
class BaseEventAchv : public engine::Ref {
public:
    static constexpr const char* EVENT_ID = "evt_id";
    static constexpr const char* EVENT_NAME = "evt_name";
    static constexpr const char* ACHV_TIME = "achv_time";

    explicit BaseEventAchv(engine::Json data) : _data(std::move(data)) {}

    int getEventId() const { return engine::opt<int>(_data, EVENT_ID); }
    std::string getEventName() const { return engine::opt<std::string>(_data, EVENT_NAME); }
    std::int64_t getAchvTime() const { return engine::opt<std::int64_t>(_data, ACHV_TIME); }
    engine::Json toJson() const { return _data; }

protected:
    engine::Json _data;
};

}  // namespace orrin
