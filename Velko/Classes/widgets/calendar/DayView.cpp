/*
 * Builds a day cell from a label and, once selected, a marker sprite behind it. The text colour
 * follows from whether the day has come, which is judged by comparing its day number with that of
 * the present time.
 */
#include "Velko/Classes/widgets/calendar/DayView.h"

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/DayNumber.h"
#include "engine/core/Clock.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace orrin {
namespace {

constexpr Size kCellSize{70, 70};
constexpr Color3B kSelectableColor{77, 89, 117};
constexpr Color3B kFutureColor{204, 206, 211};

std::time_t standardTimeOn(int year, int month, int day, int hour) {
    std::tm date = {};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = hour;
    // tm_isdst stays 0, so the fields are read as standard time whatever the season.
    return std::mktime(&date);
}

}  // namespace

bool DayView::init(int year, int month, int day) {
    // Set before the content is made, as the label's colour is worked out from these fields.
    _year = year;
    _month = month;
    _day = day;
    makeContent(year, month, day);
    setTag(day);
    setTouchEnabled(true);
    return true;
}

void DayView::makeContent(int, int, int day) {
    setContentSize(kCellSize);
    _label = makeBoldLabel(this, std::to_string(day), 32, getTextColor());
    Align(_label).center();
}

Color4B DayView::getTextColor() const {
    return isSelectable() ? kSelectableColor : kFutureColor;
}

bool DayView::isSelectable() const {
    constexpr int kNoon = 12;  // No change of the clocks moves it to another day.
    // Comparing days, not seconds, keeps today selectable before noon.
    return dayNumber(standardTimeOn(_year, _month, _day, kNoon)) <= dayNumber(clock::now());
}

void DayView::setSelected(bool selected) {
    if (selected && !_selector) {
        _selector = Sprite::create("calendar/selector.png");
        addChild(_selector, -1);
        Align(_selector).center();
    }
    if (_selector) _selector->setVisible(selected);
    // An override of makeContent may leave the label null.
    if (_label) _label->setTextColor(selected ? Color4B(kWhite) : getTextColor());
}

std::time_t DayView::getDate() const {
    return standardTimeOn(_year, _month, _day, 0);
}

}  // namespace orrin
