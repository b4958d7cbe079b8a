#pragma once

#include <map>
#include <string>

#include "engine/io/JsonFwd.h"

namespace orrin {

/// Which rewards of the daily check-in have been claimed.
struct DailyCheckInRecord {
    /// By day number, as decimal text.
    using Claims = std::map<std::string, bool>;

    Claims giftbox;
    Claims common;
    Claims vip;
};

/// A key that is missing or of another type leaves its claims as they were.
void from_json(const engine::Json& json, DailyCheckInRecord& record);
void to_json(engine::Json& json, const DailyCheckInRecord& record);

}  // namespace orrin
