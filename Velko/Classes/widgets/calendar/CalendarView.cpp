/*
 * Fills a page view with month pages from the delegate's start time to now, and builds their cells
 * late. Setting the delegate makes the empty pages; later moves of the container activate the ones
 * in view and then report a change of month. Queries and selection go through to a single page.
 */
#include "Velko/Classes/widgets/calendar/CalendarView.h"

#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/widgets/calendar/MonthView.h"
#include "engine/core/Clock.h"

using namespace engine;

namespace orrin {
namespace {

constexpr int kMonthsPerYear = 12;

std::tm localDate(std::time_t time) {
    std::tm date = {};
    localtime_r(&time, &date);
    return date;
}

/// Counts the months since January of the year 0.
int monthNumber(std::time_t time) {
    const std::tm date = localDate(time);
    // March 2024 gives 2024 * 12 + 2 = 24290, so neighbouring months differ by one even across a
    // year's end.
    return (date.tm_year + 1900) * kMonthsPerYear + date.tm_mon;
}

}  // namespace

int getNumOfMonth(std::time_t start, std::time_t end) {
    return monthNumber(end) - monthNumber(start) + 1;
}

bool CalendarView::init() {
    setBounceEnabled(true);
    setScrollBarEnabled(false);
    return true;
}

void CalendarView::setDelegate(CalendarViewDelegate* delegate) {
    _delegate = delegate;
    // Forgets the old page, so that the first move over the new pages reports a month even at the
    // same index.
    _lastPageIndex = -1;
    removeAllPages();
    if (delegate) makeContent();
}

void CalendarView::makeContent() {
    const int present = monthNumber(clock::now());
    for (int month = monthNumber(_delegate->getStartTime()); month <= present; ++month) {
        // Splits the number again: 24290 / 12 is 2024, and 24290 % 12 + 1 is 3.
        auto* page = make<MonthView>(this, month / kMonthsPerYear, month % kMonthsPerYear + 1);
        page->setContentSize(getContentSize());
        page->setDelegate(_delegate);
    }
}

MonthView* CalendarView::getCurrentMonth() const {
    return dynamic_cast<MonthView*>(getItem(getCurrentPageIndex()));
}

DayView* CalendarView::getSelectedDayView() const {
    const MonthView* page = getCurrentMonth();
    return page ? page->getSelectedDayView() : nullptr;
}

std::time_t CalendarView::getSelectedDate() const {
    const MonthView* page = getCurrentMonth();
    return page ? page->getSelectedDate() : 0;
}

void CalendarView::selectDefaultDay() {
    if (MonthView* page = getCurrentMonth()) page->selectDefaultDay();
}

void CalendarView::setSelectedDate(std::time_t time) {
    if (!_delegate) return;
    const int index = getNumOfMonth(_delegate->getStartTime(), time) - 1;
    auto* page = dynamic_cast<MonthView*>(getItem(index));
    if (!page) return;
    setCurrentPageIndex(index);
    // The cells must exist before one can be selected. On a page not yet built this also selects
    // the default day first, so the delegate may hear of two selections.
    page->active();
    page->setSelectedDate(localDate(time).tm_mday);
}

void CalendarView::moveInnerContainer(Vec2 delta, bool canBounceBack) {
    PageView::moveInnerContainer(delta, canBounceBack);
    const int index = getCurrentPageIndex();
    // Until they are laid out, the pages all lie on one spot.
    if (index < 0 || isLayoutDue()) return;
    activatePagesInView();
    // The index is stored before the call, so a move made inside the callback does not report the
    // same month again.
    if (std::exchange(_lastPageIndex, index) != index && _delegate) _delegate->onMonthChanged();
}

void CalendarView::activatePagesInView() {
    // A neighbour that only touches the edge is not in view.
    const Rect view = Rect(-getInnerContainerPosition(), getContentSize()).grown(-1, 0);
    const int current = getCurrentPageIndex();
    for (int index : {current, current - 1, current + 1}) {
        auto* page = dynamic_cast<MonthView*>(getItem(index));
        if (page && page->getBoundingBox().intersects(view)) page->active();
    }
}

}  // namespace orrin
