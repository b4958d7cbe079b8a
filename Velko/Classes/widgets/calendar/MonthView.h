#pragma once

#include <ctime>

#include "engine/ui/Widget.h"

namespace orrin {

class CalendarView;
class CalendarViewDelegate;
class DayView;

/// One page of a calendar: six weeks that start on Sunday. Each page has a selection of its own.
class MonthView : public engine::ui::Widget {
public:
    /// `month` counts from 1.
    bool init(int year, int month);
    /// Not owned.
    void setDelegate(CalendarViewDelegate* delegate) { _delegate = delegate; }
    int getYear() const { return _year; }
    int getMonth() const { return _month; }

    /// Builds the cells and selects the default day. Only the first call with a delegate counts.
    void active();
    bool isActive() const { return _active; }

    /// These select without asking whether the day is selectable. A day without a cell changes nothing.
    void selectDay(DayView* cell);
    void setSelectedDate(int day);
    void selectDefaultDay();
    DayView* getSelectedDayView() const { return _selected; }
    /// 0 without a selection.
    std::time_t getSelectedDate() const;

    /// The nearest above this page, or null.
    CalendarView* getCalendarView() const;
    engine::ui::Margin getMargin() const;

protected:
    virtual void onDayClick(DayView* sender);

private:
    /// `slot` counts the grid's places row by row.
    engine::Vec2 getCellPosition(int slot, engine::Size cell) const;

    CalendarViewDelegate* _delegate = nullptr;
    int _year = 0;
    int _month = 0;
    bool _active = false;
    DayView* _selected = nullptr;  ///< A child.
};

}  // namespace orrin
