/*
 * Checks the date and duration helpers in a fixed time zone with summer time, where a day may last
 * 23, 24 or 25 hours. The fixture sets the zone before each test, and `at` turns a local date into
 * the time stamp that the helpers take and return. Expected values are built with `at` too, so
 * both sides follow the same clock changes.
 */
#include <gtest/gtest.h>

#include "Velko/Classes/util/TimeUtils.h"
#include "engine/core/Clock.h"

using namespace orrin;

namespace {

/// In central Europe, where in 2026 the clocks go forward on 29 March and back on 25 October.
class TimeUtils : public testing::Test {
protected:
    TimeUtils() {
        // The rules read: one hour ahead of UTC, summer time from the last Sunday in March to the
        // last Sunday in October at 3:00. The C library takes up the new value at tzset.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }

    // Months count from 0 and years from 1900 in std::tm. The -1 lets mktime work out whether
    // summer time applies; with 0, dates in summer would come out an hour late.
    static std::time_t at(int year, int month, int day, int hour = 10, int minute = 0) {
        std::tm date{.tm_min = minute,
                     .tm_hour = hour,
                     .tm_mday = day,
                     .tm_mon = month - 1,
                     .tm_year = year - 1900,
                     .tm_isdst = -1};
        return std::mktime(&date);
    }
};

TEST_F(TimeUtils, FormatsDurationsAndDates) {
    EXPECT_EQ(formatDuration(-5), "00:00");
    EXPECT_EQ(formatDuration(3599), "59:59");
    EXPECT_EQ(formatDuration(3600), "01:00:00");
    // From one day upwards the minutes and seconds are dropped: 3661 seconds add just the "01h".
    EXPECT_EQ(formatDuration(86400 + 3661), "01d 01h");
    EXPECT_EQ(formatDate(at(2026, 3, 7, 0, 30)), "03/07/2026");
    EXPECT_EQ(getAbbrMonthName(9), "Sep");
    EXPECT_EQ(getMonthName(13), "");
}

TEST_F(TimeUtils, AddsMonthsAcrossYearsAndClockChanges) {
    // The last day of a month leads to the last day of the target month, whether that is shorter
    // or longer: 31 January gives 28 February, and 30 April gives 31 May.
    EXPECT_EQ(addMonths(at(2026, 1, 31), 1), at(2026, 2, 28));
    EXPECT_EQ(addMonths(at(2026, 4, 30), 1), at(2026, 5, 31));
    // The clocks change in between, yet the local hour stays 10, which adding a fixed number of
    // seconds would not achieve.
    EXPECT_EQ(addMonths(at(2026, 3, 15), 1), at(2026, 4, 15));
    EXPECT_EQ(addMonths(at(2027, 12, 30), 2), at(2028, 2, 29));
    EXPECT_EQ(addMonths(at(2026, 1, 15), -1), at(2025, 12, 15));
    EXPECT_EQ(addMonths(at(2026, 3, 31), -25), at(2024, 2, 29));
    // Years behave differently: 29 February runs over into 1 March instead of stopping at the
    // 28th.
    EXPECT_EQ(addYears(at(2024, 2, 29), 1), at(2025, 3, 1));
    EXPECT_EQ(daysInMonth(1900, 2), 28);
    EXPECT_EQ(daysInMonth(2000, 2), 29);
    EXPECT_EQ(getWeekDay(2026, 3, 29), 0);
}

TEST_F(TimeUtils, TheDayEndsAtTheNextMidnightWhateverItsLength) {
    const auto minutesLeftAt = [](std::time_t now) {
        engine::clock::useVirtual(now);
        return getRemainTimeToday() / 60;
    };
    EXPECT_EQ(minutesLeftAt(at(2026, 12, 31, 23, 30)), 30);
    EXPECT_EQ(minutesLeftAt(at(2026, 3, 28, 23, 30)), 30);
    // The clocks skip an hour on this day and repeat one in October, so a constant of 86400
    // seconds would be wrong on both.
    EXPECT_EQ(minutesLeftAt(at(2026, 3, 29, 0)), 23 * 60);
    EXPECT_EQ(minutesLeftAt(at(2026, 10, 25, 0)), 25 * 60);
}

}  // namespace
