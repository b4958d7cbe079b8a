/*
 * Lays out a month's day cells on a fixed grid and keeps at most one of them selected. Activation
 * asks the delegate for the cells, places them and then picks the default day; clicks and calls
 * from the calendar end in the same selection step, which tells the delegate.
 */
#include "Velko/Classes/widgets/calendar/MonthView.h"

#include "Velko/Classes/GameDelegate.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/TimeUtils.h"
#include "Velko/Classes/widgets/calendar/CalendarView.h"
#include "Velko/Classes/widgets/calendar/DayView.h"

using namespace engine;

namespace orrin {
namespace {

constexpr int kColumns = 7;
// 31 days from a Saturday reach slot 6 + 30 = 36, which is in the sixth row.
constexpr int kRows = 6;

}  // namespace

bool MonthView::init(int year, int month) {
    _year = year;
    _month = month;
    return true;
}

void MonthView::active() {
    // The delegate is tested first, so a call without one leaves the page free to be built later.
    if (!_delegate || std::exchange(_active, true)) return;
    const int firstSlot = getWeekDay(_year, _month, 1);
    for (int day = 1; day <= daysInMonth(_year, _month); ++day) {
        DayView* cell = _delegate->makeDayView(_year, _month, day);
        if (!cell) continue;
        cell->setPosition(getCellPosition(firstSlot + day - 1, cell->getContentSize()));
        cell->setClickCallback([this, cell] { onDayClick(cell); });
        addChild(cell);
    }
    selectDefaultDay();
}

Vec2 MonthView::getCellPosition(int slot, Size cell) const {
    const Size page = getScaledSize(this);
    const ui::Margin margin = getMargin();
    const Vec2 first(margin.left + cell.width / 2, page.height - margin.top - cell.height / 2);
    const Vec2 last(page.width - margin.right - cell.width / 2, margin.bottom + cell.height / 2);
    // Spreads the cell centres evenly between the corner cells: a page 700 wide without margins
    // and cells of 70 put them at 35 to 665, 105 apart.
    return {mix(first.x, last.x, static_cast<float>(slot % kColumns) / (kColumns - 1)),
            mix(first.y, last.y, static_cast<float>(slot / kColumns) / (kRows - 1))};
}

void MonthView::selectDay(DayView* cell) {
    if (!cell) return;
    // Clearing first lets the same cell be selected again and stay marked.
    if (_selected) _selected->setSelected(false);
    _selected = cell;
    cell->setSelected(true);
    // Comes last, so the delegate can already read the new selection.
    if (_delegate) _delegate->onDaySelected();
}

void MonthView::setSelectedDate(int day) {
    selectDay(getChildByTag<DayView>(day));
}

void MonthView::selectDefaultDay() {
    if (_delegate) setSelectedDate(_delegate->getDefaultDay(_year, _month));
}

void MonthView::onDayClick(DayView* sender) {
    if (!sender || !sender->isSelectable()) return;
    selectDay(sender);
    game().playClickSound();
}

std::time_t MonthView::getSelectedDate() const {
    return _selected ? _selected->getDate() : 0;
}

CalendarView* MonthView::getCalendarView() const {
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (auto* calendar = dynamic_cast<CalendarView*>(node)) return calendar;
    }
    return nullptr;
}

ui::Margin MonthView::getMargin() const {
    const CalendarView* calendar = getCalendarView();
    return calendar ? calendar->getMargin() : ui::Margin();
}

}  // namespace orrin
