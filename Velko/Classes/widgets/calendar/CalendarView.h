#pragma once

#include <ctime>

#include "Velko/Classes/widgets/calendar/CalendarViewDelegate.h"
#include "engine/ui/PageView.h"

namespace orrin {

class MonthView;

/// A page for each month, from the delegate's first up to the present one. A page builds its cells when it first comes
/// into view, so give the calendar its size and margin before its delegate. Dates are the device's local ones.
class CalendarView : public engine::ui::PageView {
public:
    bool init();

    /// Kept clear around the cells of every page.
    void setMargin(const engine::ui::Margin& margin) { _margin = margin; }
    const engine::ui::Margin& getMargin() const { return _margin; }
    /// Not owned. Makes the pages, in place of any earlier ones.
    void setDelegate(CalendarViewDelegate* delegate);

    /// The page in the middle of the view; null without pages. The next three are about that page.
    MonthView* getCurrentMonth() const;
    DayView* getSelectedDayView() const;
    /// 0 without a selection.
    std::time_t getSelectedDate() const;
    void selectDefaultDay();

    /// Jumps to that month and selects the day. A month without a page changes nothing.
    void setSelectedDate(std::time_t time);

protected:
    void moveInnerContainer(engine::Vec2 delta, bool canBounceBack) override;

private:
    void makeContent();
    void activatePagesInView();

    CalendarViewDelegate* _delegate = nullptr;
    engine::ui::Margin _margin;
    int _lastPageIndex = -1;
};

/// How many calendar months lie from `start` to `end`, counting both.
int getNumOfMonth(std::time_t start, std::time_t end);

}  // namespace orrin
