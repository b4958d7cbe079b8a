#pragma once

#include <ctime>

#include "engine/ui/Widget.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace orrin {

/// One cell of a calendar. Its tag is its day of the month.
class DayView : public engine::ui::Widget {
public:
    /// `month` counts from 1.
    bool init(int year, int month, int day);

    /// Today and every day before it.
    virtual bool isSelectable() const;
    virtual void setSelected(bool selected);
    /// The day's midnight in local standard time, which the clocks call 01:00 in summer.
    virtual std::time_t getDate() const;

protected:
    virtual void makeContent(int year, int month, int day);
    virtual engine::Color4B getTextColor() const;

    engine::Label* _label = nullptr;
    engine::Sprite* _selector = nullptr;  ///< Null until first selected.
    int _year = 0;
    int _month = 0;
    int _day = 0;
};

}  // namespace orrin
