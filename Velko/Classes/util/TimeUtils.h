#pragma once

#include <ctime>
#include <string>

namespace engine {
class Label;
}

// Times are seconds since the epoch; calendars are those of the device's time zone; months count from 1.

namespace orrin {

/// "mm:ss" below an hour, "hh:mm:ss" below a day, then days and hours in the player's language.
std::string formatDuration(long long seconds);

/// "mm/dd/yyyy".
std::string formatDate(std::time_t time);

/// Seconds until the next midnight.
int getRemainTimeToday();

/// Adds whole days of 24 hours.
std::time_t addDays(std::time_t time, int days);
/// Keeps the time of day. The last day of a month goes to the last day of the target month.
std::time_t addMonths(std::time_t time, int months);
/// 29 February goes to 1 March in a common year.
std::time_t addYears(std::time_t time, int years);

int daysInMonth(int year, int month);
/// 0 for Sunday to 6 for Saturday.
int getWeekDay(int year, int month, int day);

/// In the player's language; empty for a month outside 1 to 12.
std::string getMonthName(int month);
std::string getAbbrMonthName(int month);

}  // namespace orrin

/// Shows the time left until `end`, "00:00" once it has passed. `label` may be null.
void updateLabelTime(engine::Label* label, std::time_t now, std::time_t end);
