#pragma once

#include <vector>

#include "engine/io/JsonFwd.h"

namespace orrin {

/// What the numbers of `type` mean, here and below, is up to the game.
struct DailyCheckInRewardsItem {
    int type = 0;
    int count = 0;
};

/// What one day, or one gift box, pays.
struct DailyCheckInRewards {
    int type = 0;
    std::vector<DailyCheckInRewardsItem> items;
};

// A key that is missing or of another type leaves its field as it was.
void from_json(const engine::Json& json, DailyCheckInRewardsItem& item);
void from_json(const engine::Json& json, DailyCheckInRewards& rewards);
/// Reads {"configs": [{"items": [rewards, ...]}, ...]}.
void from_json(const engine::Json& json, std::vector<std::vector<DailyCheckInRewards>>& configs);

}  // namespace orrin
