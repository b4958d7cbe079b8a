#pragma once

#include <ctime>

namespace orrin {

/// Numbers the days of the device's calendar: two times lie on the same local day when their numbers are equal, and on
/// consecutive days when those differ by 1, whatever the clocks did overnight.
inline int dayNumber(std::time_t time) {
    std::tm date = {};
    localtime_r(&time, &date);
    // Counting months from March puts the leap day last.
    const bool early = date.tm_mon < 2;
    const long long year = date.tm_year + 1900LL - (early ? 1 : 0);
    const int month = date.tm_mon + (early ? 13 : 1);
    return static_cast<int>(365 * year + year / 4 - year / 100 + year / 400 + (153 * month - 457) / 5 + date.tm_mday);
}

}  // namespace orrin
