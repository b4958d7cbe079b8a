/*
 * Turns remote configuration text and numbers into the integers that events use, clamping to the
 * range of int instead of wrapping.
 */
#include "game/events/EventConfig.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "Velko/Classes/util/TextUtils.h"
#include "game/player/Settings.h"
#include "game/player/UserData.h"
#include "game/player/coins/CoinAmounts.h"
#include "platform/bridge/Velko.h"

namespace {

constexpr long long kSecondsPerHour = 3600;

int clampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

std::vector<int> readConfigList(const char* key) {
    std::vector<int> numbers;
    for (const std::string& piece : orrin::split(velko::getStringConfig(key), ',')) {
        numbers.push_back(clampToInt(std::strtoll(piece.c_str(), nullptr, 10)));
    }
    return numbers;
}

std::vector<int> readPrizeList(const char* key) {
    std::vector<int> prizes = readConfigList(key);
    for (int& prize : prizes) {
        // The entry is zeroed, not erased, so the later prizes keep their places in the list.
        if (!coins::isReward(prize, key)) prize = 0;
    }
    return prizes;
}

int readConfigHours(const char* key) {
    // The product is a 64-bit one: 600000 hours make 2160000000 seconds, which is then cut to
    // INT_MAX.
    return clampToInt(velko::getIntConfig(key) * kSecondsPerHour);
}

bool hasQualified(const char* levelKey, const char* loginDaysKey) {
    // The index counts from 0, so index 9 satisfies a required level of 10.
    return UserData::shared()->getClassicIndex() + 1 >= velko::getIntConfig(levelKey) &&
           Settings::getInt(Settings::kLoginDays, 0) >= velko::getIntConfig(loginDaysKey);
}
