/*
 * Fills reward structures from JSON, from a single item up to a list of configurations, with
 * `readItems` shared by the two upper levels.
 */
#include "Velko/Classes/events/DailyCheckInRewards.h"

#include "engine/io/Json.h"

using namespace engine;

namespace orrin {
namespace {

template <class T>
void readItems(const Json& json, std::vector<T>& items) {
    // An absent list keeps the old items, while an empty one clears them. New elements start from
    // their defaults, so an item without a "count" gets 0.
    const Json& list = member(json, "items");
    if (!list.is_array()) return;
    items.clear();
    for (const Json& item : list) from_json(item, items.emplace_back());
}

}  // namespace

void from_json(const Json& json, DailyCheckInRewardsItem& item) {
    readField(json, "type", item.type);
    readField(json, "count", item.count);
}

void from_json(const Json& json, DailyCheckInRewards& rewards) {
    readField(json, "type", rewards.type);
    readItems(json, rewards.items);
}

void from_json(const Json& json, std::vector<std::vector<DailyCheckInRewards>>& configs) {
    configs.clear();
    for (const Json& config : optArray(json, "configs")) readItems(config, configs.emplace_back());
}

}  // namespace orrin
