/*
 * Formats durations and dates and does calendar arithmetic in the device's time zone. Most
 * calendar functions break a time into local fields, change these and let mktime turn them back
 * into seconds, which also carries fields that are out of range. Adding days works on the seconds
 * alone.
 */
#include "Velko/Classes/util/TimeUtils.h"

#include <algorithm>
#include <array>

#include "Velko/Classes/text/Strings.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"

namespace orrin {
namespace {

constexpr long long kMinute = 60;
constexpr long long kHour = 60 * kMinute;
constexpr long long kDay = 24 * kHour;
constexpr int kMonthsPerYear = 12;
/// What `std::tm` counts its years from.
constexpr int kFirstYear = 1900;

constexpr std::array<std::string_view, kMonthsPerYear> kMonthNames = {"January",   "February", "March",    "April",
                                                                      "May",       "June",     "July",     "August",
                                                                      "September", "October",  "November", "December"};

std::tm toLocal(std::time_t time) {
    std::tm date{};
    localtime_r(&time, &date);
    return date;
}

/// Normalises `date`. Whether summer time applies is worked out for the date itself.
std::time_t fromLocal(std::tm& date) {
    date.tm_isdst = -1;
    return std::mktime(&date);
}

std::string monthName(int month, size_t letters) {
    if (month < 1 || month > kMonthsPerYear) return {};
    // The name is cut before the lookup, so the short form is looked up as a text of its own, such
    // as "Jan".
    return L_STR(std::string(kMonthNames[month - 1].substr(0, letters)));
}

}  // namespace

std::string formatDuration(long long seconds) {
    seconds = std::max(seconds, 0LL);
    // 93784 seconds are 1 day and 7384 seconds, which gives "01d 02h" before translation; minutes
    // are dropped.
    if (seconds >= kDay) return L_FMT("%1$02dd %2$02dh", seconds / kDay, seconds % kDay / kHour);
    const std::string belowHour = engine::format("%02lld:%02lld", seconds % kHour / kMinute, seconds % kMinute);
    // 3725 seconds give "02:05" for the part below the hour and "01:" in front of it, so
    // "01:02:05".
    return seconds < kHour ? belowHour : engine::format("%02lld:", seconds / kHour) + belowHour;
}

std::string formatDate(std::time_t time) {
    const std::tm date = toLocal(time);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%m/%d/%Y", &date)};
}

int getRemainTimeToday() {
    const std::time_t now = engine::clock::now();
    std::tm midnight = toLocal(now);
    // May run past the end of the month: mktime turns 32 January into 1 February.
    ++midnight.tm_mday;
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    // A difference of real times, so a day on which the clocks change counts with its true length.
    return static_cast<int>(fromLocal(midnight) - now);
}

std::time_t addDays(std::time_t time, int days) {
    // Across a clock change the local time of day shifts, as a day here is a fixed number of
    // seconds.
    return time + days * kDay;
}

std::time_t addMonths(std::time_t time, int months) {
    std::tm date = toLocal(time);
    const auto lastDay = [&] { return daysInMonth(date.tm_year + kFirstYear, date.tm_mon + 1); };
    // Has to be settled before the month and year change, because `lastDay` reads the current
    // fields of `date`.
    const bool wasLastDay = date.tm_mday == lastDay();

    const int month = date.tm_mon + months;
    // Brings the remainder into 0 to 11 for negative sums too. One month back from January gives
    // -1, hence month 11, and (-1 - 11) / 12 takes one year off.
    date.tm_mon = (month % kMonthsPerYear + kMonthsPerYear) % kMonthsPerYear;
    date.tm_year += (month - date.tm_mon) / kMonthsPerYear;
    // `lastDay` now speaks of the target month. In a common year, 30 January plus one month is cut
    // to 28 February, while 28 February plus one month becomes 31 March.
    date.tm_mday = wasLastDay ? lastDay() : std::min(date.tm_mday, lastDay());
    return fromLocal(date);
}

std::time_t addYears(std::time_t time, int years) {
    std::tm date = toLocal(time);
    date.tm_year += years;
    return fromLocal(date);
}

int daysInMonth(int year, int month) {
    if (month == 2) return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0) ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

int getWeekDay(int year, int month, int day) {
    // Noon keeps the date clear of clock changes around midnight, which could push it to a
    // neighbouring day.
    std::tm date{.tm_hour = 12, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - kFirstYear};
    fromLocal(date);
    return date.tm_wday;
}

std::string getMonthName(int month) {
    return monthName(month, std::string_view::npos);
}

std::string getAbbrMonthName(int month) {
    return monthName(month, 3);
}

}  // namespace orrin

void updateLabelTime(engine::Label* label, std::time_t now, std::time_t end) {
    if (label) label->setString(orrin::formatDuration(end - now));
}
