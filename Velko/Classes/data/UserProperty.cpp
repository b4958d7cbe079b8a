/*
 * Passes plain reads and writes on to the database helper, and builds lists of expiring counts on
 * top of its text values. Such a list lives under one key as a JSON array of objects, with "c" for
 * the count and "t" for the expiry. Setting a single count reads the array without its expired
 * entries, edits it and writes it back whole. Expired entries therefore stay in the table until
 * the next such write, but reads skip them.
 */
#include "Velko/Classes/data/UserProperty.h"

#include <algorithm>

#include "Velko/Classes/data/UserPropertyDB.h"
#include "Velko/Classes/util/JsonUtils.h"
#include "Velko/Classes/util/Saturated.h"
#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"

using namespace engine;

namespace orrin {

UserProperty* UserProperty::shared() {
    static Immortal<UserProperty> instance;
    return instance.get();
}

UserProperty::UserProperty() : _db(std::make_unique<UserPropertyDB>()) {}

UserProperty::~UserProperty() = default;

int UserProperty::getInt(const std::string& key) {
    return _db->getIntValue(key);
}

bool UserProperty::getBool(const std::string& key) {
    // Only 1 is true: a stored 2 reads as false.
    return getInt(key) == 1;
}

std::string UserProperty::getString(const std::string& key) {
    return _db->getStringValue(key);
}

void UserProperty::set(const std::string& key, bool value) {
    _db->setIntValue(key, value ? 1 : 0);
}

void UserProperty::set(const std::string& key, int value) {
    _db->setIntValue(key, value);
}

void UserProperty::set(const std::string& key, const std::string& value) {
    _db->setStringValue(key, value);
}

void UserProperty::add(const std::string& key, int delta) {
    _db->addIntValue(key, delta);
}

void UserProperty::updateProperties(const std::map<std::string, int>& values) {
    _db->updateIntValues(values);
}

void UserProperty::updateProperties(const std::map<std::string, std::string>& values) {
    _db->updateStringValues(values);
}

bool UserProperty::isExist(const std::string& key) {
    return _db->isKeyExist(key);
}

std::vector<TimeLimitedValue> UserProperty::getTimeLimitedProperty(const std::string& key) {
    const std::string text = getString(key);
    const Json stored = text.empty() ? Json() : parseJson(text);
    std::vector<TimeLimitedValue> values;
    // Text that does not hold an array gives an empty list, just as a missing key does.
    if (!stored.is_array()) return values;
    for (const Json& entry : stored) {
        const TimeLimitedValue value{opt(entry, "c", 0), opt(entry, "t", TimeLimitedValue::kNever)};
        // A count is still good in the very second of its expiry.
        if (value.expiry == TimeLimitedValue::kNever || value.expiry >= clock::now()) values.push_back(value);
    }
    return values;
}

int UserProperty::getTimeLimitedValue(const std::string& key, int expiry) {
    const auto values = getTimeLimitedProperty(key);
    // The expiry must match exactly, and `kNever` finds the permanent count.
    const auto found = std::ranges::find(values, expiry, &TimeLimitedValue::expiry);
    return found == values.end() ? 0 : found->count;
}

TimeLimitedValue UserProperty::getFirstTimeLimitedValue(const std::string& key) {
    const auto values = getTimeLimitedProperty(key);
    return values.empty() ? TimeLimitedValue() : values.front();
}

int UserProperty::getTimeLimitedTotalCount(const std::string& key) {
    // Summed in 64 bits, so that several large counts cannot overflow before the total is brought
    // into int's range.
    std::int64_t total = 0;
    for (const TimeLimitedValue& value : getTimeLimitedProperty(key)) total += value.count;
    return saturated(total);
}

// Keeps the list in the order that `getFirstTimeLimitedValue` relies on: timed counts by expiry,
// then the permanent one. With expiries 100, 300 and -1 in the list, a count for 200 goes in
// before 300, and one for 400 before -1.
void UserProperty::set(const std::string& key, int count, int expiry) {
    auto values = getTimeLimitedProperty(key);
    const bool expires = expiry > 0;
    const auto same = std::ranges::find(values, expiry, &TimeLimitedValue::expiry);
    if (same == values.end()) {
        const auto lastsLonger = [&](const TimeLimitedValue& other) {
            return other.expiry < 1 || (expires && other.expiry > expiry);
        };
        values.insert(std::ranges::find_if(values, lastsLonger), {count, expiry});
    } else if (count == 0 && expires) {
        // A timed count that is set to zero leaves the list, while a permanent one stays in it as
        // zero.
        values.erase(same);
    } else {
        same->count = count;
    }
    set(key, values);
}

// Stores the list as given, replacing the old one; keeping it in order of expiry is up to the
// caller.
void UserProperty::set(const std::string& key, const std::vector<TimeLimitedValue>& values) {
    Json list = Json::array();
    for (const auto& [count, expiry] : values) list.push_back({{"c", count}, {"t", expiry}});
    set(key, dumpJson(list));
}

void UserProperty::addTimeLimitedProperty(const std::string& key, int delta, int expiry) {
    set(key, saturated(std::int64_t{getTimeLimitedValue(key, expiry)} + delta), expiry);
}

bool UserProperty::isEmpty() {
    return _db->isEmpty();
}

void UserProperty::clearData() {
    _db->clearData();
}

const Json& UserProperty::getAll() const {
    // This is the live cache, not a copy, so later writes show through the reference.
    return _db->getCache();
}

}  // namespace orrin
