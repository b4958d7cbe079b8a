/*
 * Counts check-in days, works out which rewards are due and records the claims. The day count and
 * the times lie in UserDefaults, the claims in a file of their own. Looking up the due rewards
 * also notes their days, and claiming them together works from those notes, so the lookup has to
 * come first. Gift box days are worked out from the count and the configuration, then kept until
 * the data is cleared.
 */
#include "Velko/Classes/events/DailyCheckInManagerBase.h"

#include <algorithm>
#include <cstdlib>

#include "Velko/Classes/util/DayNumber.h"
#include "Velko/Classes/util/JsonUtils.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/io/UserDefaults.h"

using namespace engine;

namespace orrin {
namespace {

using Type = DailyCheckInManagerBase::DailyCheckInType;

constexpr int kDaysPerWeek = 7;
constexpr int kGiftBoxCount = 5;

constexpr const char* kDaysKey = "velko.continueCheckInDays";
constexpr const char* kCheckInTimeKey = "velko.lastCheckInTime";
constexpr const char* kShownTimeKey = "velko.dailyCheckInShownTime";

/// Null for an unknown type.
template <class Record>
auto* claimsOf(Record& record, Type type) {
    return type == Type::kCommon    ? &record.common
           : type == Type::kVip     ? &record.vip
           : type == Type::kGiftBox ? &record.giftbox
                                    : nullptr;
}

int dayOf(const std::string& key) {
    return std::atoi(key.c_str());
}

bool isToday(std::time_t time) {
    return dayNumber(time) == dayNumber(clock::now());
}

/// False also for a time that lies ahead, as it does after the clock has been set back.
bool isBeforeToday(std::time_t time) {
    return time < clock::now() && !isToday(time);
}

void storeNow(const char* key) {
    UserDefaults::get().setInt(key, static_cast<int>(clock::now()));
}

/// Of boxes that come every `step` days after the day `start`, the five among which the day `today` lies.
void appendCycle(std::vector<int>& days, int start, int step, int today) {
    // The caller has made sure that today is past start. With start 7 and step 3 a cycle spans 15
    // days: day 22 gives cycle 0 with boxes on 10, 13, 16, 19 and 22, and day 23 gives cycle 1,
    // from 25 to 37. The - 1 keeps the fifth box's day in its own cycle.
    const int cycle = step > 0 ? (today - start - 1) / (kGiftBoxCount * step) : 0;
    for (int box = 1; box <= kGiftBoxCount; ++box) days.push_back(start + step * (kGiftBoxCount * cycle + box));
}

}  // namespace

// Checking in

int DailyCheckInManagerBase::getCheckInDays() const {
    return UserDefaults::get().getInt(kDaysKey);
}

std::time_t DailyCheckInManagerBase::getLastCheckInTime() const {
    return UserDefaults::get().getInt(kCheckInTimeKey);
}

void DailyCheckInManagerBase::updateLastCheckInTime() {
    storeNow(kCheckInTimeKey);
}

void DailyCheckInManagerBase::updateLastShownTime() {
    storeNow(kShownTimeKey);
}

void DailyCheckInManagerBase::checkIn() {
    const int days = getCheckInDays();
    if (isLocked() || (days != 0 && !isBeforeToday(getLastCheckInTime()))) return;

    const bool weekIsOver = days != 0 && days % kDaysPerWeek == 0;
    // After day 7 the count goes to 8 only once day 7 has been claimed, by the VIP claim for a
    // VIP. Until then it stays at 7.
    if (!weekIsOver || hasRewardsClaimed(days, _vip ? Type::kVip : Type::kCommon)) {
        UserDefaults::get().setInt(kDaysKey, days + 1);
        if (weekIsOver) clearDailyCheckInWeeklyRecords();
    }
    // Stored even when the count stood still, so a second call on the same day returns at the top.
    updateLastCheckInTime();
}

bool DailyCheckInManagerBase::checkIfNeedShowDialog() const {
    if (isLocked()) return false;
    const std::time_t shown = UserDefaults::get().getInt(kShownTimeKey);
    // After the first showing it takes a check-in from today, so checkIn has to run before this is
    // asked.
    return shown == 0 || (isBeforeToday(shown) && isToday(getLastCheckInTime()));
}

// Rewards

DailyCheckInRewards DailyCheckInManagerBase::getDailyCheckInRewards(int day, Type type) {
    if (type != Type::kCommon && type != Type::kVip) return getGiftBoxRewards(day);
    const Json& cycle = optArray(_rewardConfig, type == Type::kVip ? "vip" : "common");
    const int length = static_cast<int>(cycle.size());
    DailyCheckInRewards rewards;
    // Days count from 1 and the list from 0: with 7 entries day 1 takes index 0, day 7 index 6 and
    // day 8 index 0 again. Adding length - 1 keeps day 0 from giving a negative index.
    if (length > 0) from_json(cycle[(day % length + length - 1) % length], rewards);
    return rewards;
}

DailyCheckInRewards DailyCheckInManagerBase::getGiftBoxRewards(int day) {
    getCurGiftBoxesConfigs();  // The boxes are settled from the first time that one is looked into.
    DailyCheckInRewards rewards;
    int latest = -1;
    for (const Json& box : optArray(_rewardConfig, "giftbox")) {
        const int from = opt<int>(box, "day");
        // The entry with the highest day below the asked one wins, in whatever order they come.
        // With entries for 0 and 30, day 30 still takes the first and day 31 the second.
        if (from <= latest || from >= day) continue;
        latest = from;
        rewards = {};
        from_json(box, rewards);
    }
    return rewards;
}

std::vector<int> DailyCheckInManagerBase::getCurGiftBoxesConfigs() {
    if (!_giftBoxDays.empty() || !_giftBoxConfig.is_object()) return _giftBoxDays;
    const int today = getCheckInDays();
    for (const auto& [key, value] : _giftBoxConfig.items()) {
        if (dayOf(key) >= today) continue;
        const std::vector<int> days = tryGet<std::vector<int>>(value).value_or(std::vector<int>());
        // A lone number is an interval: 3 under the key 7 means a box every 3 days after day 7. A
        // longer list names the days themselves.
        if (days.size() == 1) {
            appendCycle(_giftBoxDays, dayOf(key), days.front(), today);
        } else {
            _giftBoxDays.insert(_giftBoxDays.end(), days.begin(), days.end());
        }
    }
    if (_giftBoxDays.size() > kGiftBoxCount)
        _giftBoxDays.erase(_giftBoxDays.begin(), _giftBoxDays.end() - kGiftBoxCount);
    return _giftBoxDays;
}

std::vector<DailyCheckInRewards> DailyCheckInManagerBase::getAvailableRewards() {
    _availableRewards.clear();
    std::vector<DailyCheckInRewards> due;
    const int today = getCheckInDays();
    const auto offer = [&](int day, Type type) {
        if (day > today || hasRewardsClaimed(day, type)) return;
        due.push_back(getDailyCheckInRewards(day, type));
        _availableRewards[type].push_back(day);
    };

    const std::vector<int> boxes = getCurGiftBoxesConfigs();
    // Day 7 gives 1 and day 8 gives 8. Day 0 gives 1 too, and then none of the week's days is due,
    // as they lie ahead.
    const int firstOfWeek = std::max(today - 1, 0) / kDaysPerWeek * kDaysPerWeek + 1;
    for (int i = 0; i < kDaysPerWeek; ++i) {
        offer(firstOfWeek + i, Type::kCommon);
        if (_vip) offer(firstOfWeek + i, Type::kVip);
        if (i < kGiftBoxCount && i < std::ssize(boxes)) offer(boxes[i], Type::kGiftBox);
    }
    return due;
}

// Claims

void DailyCheckInManagerBase::claimAvailableRewards() {
    for (const auto& [type, days] : _availableRewards) {
        for (const int day : days) claimRewards(day, type);
    }
}

bool DailyCheckInManagerBase::hasRewardsClaimed(int day, Type type) const {
    const auto* claims = claimsOf(_record, type);
    if (!claims) return false;
    const auto claim = claims->find(std::to_string(day));
    return claim != claims->end() && claim->second;
}

void DailyCheckInManagerBase::claimRewards(int day, Type type) {
    if (auto* claims = claimsOf(_record, type)) (*claims)[std::to_string(day)] = true;
    saveRecords();
}

void DailyCheckInManagerBase::clearDailyCheckInWeeklyRecords() {
    _record.common.clear();
    _record.vip.clear();
    saveRecords();
}

// Storage

std::string DailyCheckInManagerBase::getRecordFilePath() const {
    return files::getWritablePath() + "dailyCheckInRecord";
}

void DailyCheckInManagerBase::loadRecords() {
    from_json(parseMsgPackFile(getRecordFilePath()), _record);
    tidyUp();
}

void DailyCheckInManagerBase::saveRecords() const {
    files::writeState(getRecordFilePath(), toMsgPack(_record));
}

void DailyCheckInManagerBase::tidyUp() {
    bool trimmed = resizeRecords(_record.giftbox, kGiftBoxCount);
    // Written with |= because || would skip the call once something had been trimmed.
    trimmed |= resizeRecords(_record.vip, kDaysPerWeek);
    trimmed |= resizeRecords(_record.common, kDaysPerWeek);
    if (trimmed) saveRecords();
}

bool DailyCheckInManagerBase::resizeRecords(DailyCheckInRecord::Claims& claims, size_t count) {
    const bool tooMany = claims.size() > count;
    while (claims.size() > count) {
        // The lowest day goes first, compared as a number: as text, 10 would come before 9.
        claims.erase(std::ranges::min_element(claims, {}, [](const auto& claim) { return dayOf(claim.first); }));
    }
    return tooMany;
}

void DailyCheckInManagerBase::clearData() {
    _record = {};
    _giftBoxDays.clear();
    // With 0 days checkIn ignores the stored time, so a new start is possible on the same day.
    UserDefaults::get().setInt(kDaysKey, 0);
    files::remove(getRecordFilePath());
}

}  // namespace orrin
