#pragma once

#include <ctime>

namespace orrin {

class DayView;

/// The owner of a calendar. Months count from 1.
class CalendarViewDelegate {
public:
    /// The first month shown is the one that this time lies in.
    virtual std::time_t getStartTime() = 0;
    /// A cell that has not been added anywhere. All cells of a month must be the same size.
    virtual DayView* makeDayView(int year, int month, int day) = 0;
    /// The day that is selected when a month first shows; one that the month lacks selects nothing.
    virtual int getDefaultDay(int year, int month) = 0;
    virtual void onMonthChanged() = 0;
    /// Also heard for the default day of a month that is only just sliding in.
    virtual void onDaySelected() = 0;

protected:
    ~CalendarViewDelegate() = default;
};

}  // namespace orrin
