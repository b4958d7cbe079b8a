/*
 * Keeps named integer counts in the shared UserProperty store. A change enters through add(),
 * which stores the new count before it reports and notifies, so that both later steps read the
 * updated value. Spending also feeds a second stored count for the same key, its total used.
 */
#include "Velko/Classes/voui/PropStore.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/data/UserProperty.h"
#include "Velko/Classes/util/Saturated.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"

using namespace engine;
using orrin::UserProperty;

namespace voui {
namespace {

std::string totalUsedKey(const std::string& key) {
    return "lt_" + key + "_used";
}

}  // namespace

void PropStore::setInitValues(const std::map<std::string, int>& values) {
    for (const auto& [key, value] : values) UserProperty::shared()->initValueIfNotExist(key, value);
}

int PropStore::get(const std::string& key) const {
    return UserProperty::shared()->getInt(key);
}

int PropStore::getTotalUsed(const std::string& key) const {
    return get(totalUsedKey(key));
}

bool PropStore::add(const std::string& key, int amount, const std::string& way) {
    if (key.empty() || amount == 0) log::error("Assertion failed in add: a change needs a key and an amount");
    // Summed in 64 bits, as two large ints would overflow before saturated() could see the result.
    const int count = orrin::saturated(int64_t{get(key)} + amount);
    // With 3 in stock, -5 gives -2 and is refused before anything is stored; -3 gives 0 and goes
    // through.
    if (count < 0) return false;

    UserProperty::shared()->set(key, count);
    if (way != kPropChangeWayTest) report(key, amount, way);
    notifyChanged(key, way);
    return true;
}

void PropStore::report(const std::string& key, int amount, const std::string& way) const {
    Stats::setUserProperty(key + "_count", get(key));
    if (amount > 0) return Stats::onEvent(key + "_get", {{"way", way}, {"amount", amount}});

    // Only spending gets this far, so amount is negative: -3 adds 3 to the total.
    UserProperty::shared()->add(totalUsedKey(key), -amount);
    Stats::setUserProperty(totalUsedKey(key), getTotalUsed(key));
    Stats::onEvent(key + "_used", {{"way", way}, {"amount", -amount}});
}

void PropStore::notifyChanged(const std::string& key, const std::string& way) const {
    const auto entry = _listeners.find(key);
    if (entry == _listeners.end()) return;
    entry->second.notify([&](PropChangeListener& listener) { listener.onPropChanged(key, way); });
}

}  // namespace voui
