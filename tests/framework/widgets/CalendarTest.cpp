/*
 * Drives a calendar view by touches and direct calls, with the fixture itself as the delegate that
 * supplies the start date, the day cells and the default day. The constructor fixes the time zone
 * first and the virtual clock second, then attaches itself and runs frames so the months exist.
 * The delegate callbacks only count, which lets the tests tell a month change from a picked day.
 */
#include <cstdlib>

#include "Velko/Classes/widgets/calendar/CalendarView.h"
#include "Velko/Classes/widgets/calendar/DayView.h"
#include "Velko/Classes/widgets/calendar/MonthView.h"
#include "engine/core/Clock.h"
#include "tests/framework/voui/LibraryTest.h"

using namespace engine;
using namespace orrin;
using namespace test;
using namespace testing;

namespace {

/// From December 2024 to today, 14 February 2025, in a time zone behind UTC.
class Calendar : public LibraryTest, public CalendarViewDelegate {
protected:
    Calendar() {
        setenv("TZ", "EST5EDT", 1);
        tzset();
        // At 23:00 on the 14th in UTC-5 it is already 04:00 on the 15th in UTC, so reckoning today
        // in UTC would be a day out.
        clock::useVirtual(at(2025, 2, 14) + 23 * 3600);
        calendar = build<CalendarView>(R"(<Calendar size="640,560" margin="10,30,20,10"/>)");
        calendar->setDelegate(this);
        runFrames();
    }

    static std::time_t at(int year, int month, int day) {
        std::tm date = {};
        date.tm_year = year - 1900;
        date.tm_mon = month - 1;
        date.tm_mday = day;
        return std::mktime(&date);
    }

    // The start counts by month: the 30th, a day before this date, is still selected by default.
    std::time_t getStartTime() override { return at(2024, 12, 31); }
    DayView* makeDayView(int year, int month, int day) override { return create<DayView>(year, month, day); }
    int getDefaultDay(int, int) override { return 30; }
    void onMonthChanged() override { ++monthChanges; }
    void onDaySelected() override { ++selections; }

    DayView* cell(int day) const { return calendar->getCurrentMonth()->getChildByTag<DayView>(day); }
    Color3B colorOf(int day) const { return findAll<Label>(cell(day)).front()->getTextColor().rgb(); }
    std::vector<size_t> cellCounts() const {
        std::vector<size_t> counts;
        for (const Node* page : calendar->getItems()) counts.push_back(page->getChildrenCount());
        return counts;
    }

    CalendarView* calendar;
    int monthChanges = 0;
    int selections = 0;
};

TEST_F(Calendar, APageGetsItsCellsAsItSlidesIn) {
    EXPECT_THAT(cellCounts(), ElementsAre(31, 0, 0));
    EXPECT_EQ(calendar->getSelectedDate(), at(2024, 12, 30));

    // The finger is still down here, so January is filled before the page turns.
    pull({600, 700}, {500, 700});
    EXPECT_THAT(cellCounts(), ElementsAre(31, 31, 0));
    touch(TouchPhase::kMoved, {100, 700});
    touch(TouchPhase::kEnded, {100, 700});
    runSeconds(1);
    EXPECT_THAT(cellCounts(), ElementsAre(31, 31, 0));
    EXPECT_EQ(calendar->getSelectedDate(), at(2025, 1, 30));
    EXPECT_EQ(monthChanges, 2);
    EXPECT_THAT(game->sounds, IsEmpty()) << "a swipe picks no day";
}

TEST_F(Calendar, WeeksStartOnSundayInsideTheMargin) {
    calendar->setCurrentPageIndex(2);
    // 1 February 2025 is a Saturday, the seventh column: 45 + 6 x 90 = 585. The next day starts a
    // new row, 90 lower.
    EXPECT_THAT(cell(1)->getPosition(), IsAbout(585, 495));
    EXPECT_THAT(cell(2)->getPosition(), IsAbout(45, 405));
    EXPECT_THAT(cell(28)->getPosition(), IsAbout(495, 135));
    EXPECT_EQ(calendar->getSelectedDate(), 0) << "February has no 30th";
}

TEST_F(Calendar, OnlyDaysUpToTodayCanBePicked) {
    // The extra hour shows that the time of day is ignored.
    calendar->setSelectedDate(at(2025, 2, 3) + 3600);
    EXPECT_EQ(calendar->getSelectedDayView(), cell(3));
    EXPECT_EQ(colorOf(3), kWhite);

    selections = 0;
    tap(cell(14));
    tap(cell(15));
    for (std::time_t outside : {at(2024, 11, 30), at(2025, 3, 1)}) calendar->setSelectedDate(outside);

    EXPECT_EQ(calendar->getSelectedDate(), at(2025, 2, 14));
    // Of the four attempts only the tap on today counts.
    EXPECT_EQ(selections, 1);
    EXPECT_THAT(game->sounds, ElementsAre("click"));
    EXPECT_EQ(colorOf(3), Color3B({77, 89, 117}));
    EXPECT_EQ(colorOf(15), Color3B({204, 206, 211}));
}

TEST_F(Calendar, WithoutADelegateItIsEmpty) {
    calendar->setDelegate(nullptr);
    calendar->selectDefaultDay();
    calendar->setSelectedDate(clock::now());
    runFrames();
    EXPECT_EQ(calendar->getSelectedDate(), 0);
    EXPECT_FALSE(calendar->getSelectedDayView());
}

}  // namespace
