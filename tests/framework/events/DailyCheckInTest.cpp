/*
 * Tests the daily check-in calendar: counting days, ending a week, scheduling gift boxes and
 * recording claims. Calendar supplies fixed rewards to the manager under test, and a virtual clock
 * moves the days. The day count lies in UserDefaults and the claims in a MessagePack file, so a
 * freshly made Calendar sees what an earlier one left. Tests use that to check storage, and set
 * the count directly to skip ahead.
 */
#include <gmock/gmock.h>

#include "Velko/Classes/events/DailyCheckInManagerBase.h"
#include "Velko/Classes/util/JsonUtils.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/io/UserDefaults.h"

using namespace engine;
using namespace testing;
using Type = orrin::DailyCheckInManagerBase::DailyCheckInType;

namespace {

constexpr int kDay = 86400;

/// A reward is known by its type: 1 to 7 for the week's, 11 and 12 for VIPs', and hundreds for the boxes.
class Calendar final : public orrin::DailyCheckInManagerBase {
public:
    explicit Calendar(const char* boxes = "null", bool vip = false) {
        _rewardConfig = Json::parse(R"({"vip": [{"type": 11}, {"type": 12}],
            "giftbox": [{"day": 4, "type": 200}, {"type": 100}, {"day": 4, "type": 300}, {"day": -3, "type": 400}]})");
        for (int day = 1; day <= 7; ++day) _rewardConfig["common"].push_back({{"type", day}});
        _giftBoxConfig = Json::parse(boxes);
        _vip = vip;
    }

    bool isLocked() const override { return locked; }

    // Reduces the due rewards to their types, in the manager's own order.
    std::vector<int> due() {
        std::vector<int> types;
        for (const auto& rewards : getAvailableRewards()) types.push_back(rewards.type);
        return types;
    }

    // Moves the clock first and then checks in, so the result is the count after a visit that many
    // seconds later. A negative number sets the clock back.
    int checkInAfter(int seconds) {
        clock::jump(seconds);
        checkIn();
        return getCheckInDays();
    }

    bool locked = false;
};

class DailyCheckIn : public Test {
protected:
    DailyCheckIn() {
        // Days are counted by the local calendar, so the zone is fixed to put midnight at the same
        // moment on every machine; tzset makes the change take effect.
        setenv("TZ", "UTC", 1);
        tzset();
        clock::useVirtual(1'799'236'800);  // Noon.
    }

    static void setDays(int days) { UserDefaults::get().setInt("velko.continueCheckInDays", days); }
};

TEST_F(DailyCheckIn, ItCountsEachNewCalendarDayOnce) {
    Calendar calendar;
    EXPECT_EQ(calendar.checkInAfter(0), 1);
    // From noon this reaches 23:59:59 of the same day, and the one second that follows brings
    // midnight and day 2.
    EXPECT_EQ(calendar.checkInAfter(kDay / 2 - 1), 1);
    EXPECT_EQ(calendar.checkInAfter(1), 2);
    EXPECT_EQ(calendar.checkInAfter(-3 * kDay), 2) << "the clock was set back";
    // The clock was 3 days back, so this lands 27 days after the last counted day and still adds
    // only one.
    EXPECT_EQ(calendar.checkInAfter(30 * kDay), 3) << "missed days cost nothing";
    calendar.locked = true;
    EXPECT_EQ(calendar.checkInAfter(kDay), 3);
}

TEST_F(DailyCheckIn, AWeekEndsOnlyWhenItsLastRewardOfThePlayersKindIsClaimed) {
    setDays(7);
    Calendar calendar("null", true);
    calendar.claimRewards(7, Type::kCommon);
    calendar.claimRewards(2, Type::kGiftBox);
    // The VIP reward of day 7 is unclaimed, so a new day does not raise the count.
    EXPECT_EQ(calendar.checkInAfter(kDay), 7);
    calendar.claimRewards(7, Type::kVip);
    // Claiming it does not raise the count on the same day; the next day starts week two.
    EXPECT_EQ(calendar.checkInAfter(0), 7);
    EXPECT_EQ(calendar.checkInAfter(kDay), 8);
    // With the new week the common claims of the old one are dropped, but those of the boxes
    // remain.
    EXPECT_FALSE(Calendar().hasRewardsClaimed(7, Type::kCommon));
    EXPECT_TRUE(Calendar().hasRewardsClaimed(2, Type::kGiftBox));
}

TEST_F(DailyCheckIn, TheDialogIsDueOnceADayAfterTheCheckIn) {
    Calendar calendar;
    EXPECT_TRUE(calendar.checkIfNeedShowDialog());
    calendar.checkIn();
    calendar.updateLastShownTime();
    EXPECT_FALSE(calendar.checkIfNeedShowDialog());
    clock::jump(kDay);
    // A new day is not enough: the dialog becomes due only once that day's check-in has been made.
    EXPECT_FALSE(calendar.checkIfNeedShowDialog());
    calendar.checkIn();
    EXPECT_TRUE(calendar.checkIfNeedShowDialog());
    calendar.locked = true;
    EXPECT_FALSE(calendar.checkIfNeedShowDialog());
}

TEST_F(DailyCheckIn, GiftBoxesFollowTheirSchedule) {
    const struct {
        const char* schedule;
        int today;
        std::vector<int> days;
    } cases[] = {
        {R"({"0": [2]})", 7, {2, 4, 6, 8, 10}},
        {R"({"0": [2]})", 10, {2, 4, 6, 8, 10}},
        {R"({"0": [2]})", 11, {12, 14, 16, 18, 20}},
        {R"({"0": [1, 3, 7], "7": [9, 12, 14], "14": [7]})", 7, {1, 3, 7}},
        {R"({"0": [1, 3, 7], "7": [9, 12, 14]})", 8, {3, 7, 9, 12, 14}},
        {R"({"0": [0], "1": [], "2": "x"})", 5, {0, 0, 0, 0, 0}},
        {"[]", 5, {}},
    };
    for (const auto& [schedule, today, days] : cases) {
        setDays(today);
        EXPECT_EQ(Calendar(schedule).getCurGiftBoxesConfigs(), days) << schedule << " on day " << today;
    }
}

TEST_F(DailyCheckIn, WhatIsDueIsThisWeeksUnclaimedDaysAndTheBoxesReached) {
    setDays(9);
    Calendar calendar(R"({"0": [4, 5, 20]})", true);
    // Days 8 and 9 are the first two of week two, so the common rewards are 1 and 2, and those of
    // week one are no longer due. The two VIP rewards alternate: day 8 is even and gets 12, day 9
    // gets 11. The boxes of days 4 and 5 have been reached, that of day 20 has not.
    EXPECT_THAT(calendar.due(), ElementsAre(1, 12, 100, 2, 11, 200));
    calendar.claimAvailableRewards();
    EXPECT_THAT(calendar.due(), IsEmpty());

    setDays(14);
    // Days 8 and 9 were claimed by the other calendar and read back from the file, which leaves
    // days 10 to 14. Without VIP or a schedule, only common rewards are due.
    EXPECT_THAT(Calendar().due(), ElementsAre(3, 4, 5, 6, 7));

    calendar.clearData();
    // Empty although no claims are left, so the day count must have been cleared as well.
    EXPECT_THAT(calendar.due(), IsEmpty());
    EXPECT_FALSE(files::exists(calendar.getRecordFilePath()));
}

TEST_F(DailyCheckIn, LoadingKeepsTheLatestClaimsAndSurvivesDamage) {
    const std::string path = Calendar().getRecordFilePath();
    Json record = {{"vip", "rubbish"}};
    // Ten days, so that the order of keys matters: as text "10" sorts before "2". Keeping the
    // latest seven by number leaves 4 to 10, whereas by text 3 would stay and 10 would go.
    for (int day = 1; day <= 10; ++day) record["common"][std::to_string(day)] = true;
    files::write(path, toMsgPack(record));

    const Calendar calendar;
    EXPECT_FALSE(calendar.hasRewardsClaimed(3, Type::kCommon));
    EXPECT_TRUE(calendar.hasRewardsClaimed(4, Type::kCommon) && calendar.hasRewardsClaimed(10, Type::kCommon));
    // The shortened record has also been written back to the file.
    EXPECT_EQ(orrin::parseMsgPackFile(path)["common"].size(), 7u);
}

TEST_F(DailyCheckIn, RewardConfigurationsAreReadTolerantly) {
    std::vector<std::vector<orrin::DailyCheckInRewards>> configs;
    // Values of the wrong kind become 0 or an empty list: the type "x" reads as 0, the item 7 as
    // an item of zeros, and the configuration 3 as one without rewards. The entries around them
    // are still read.
    orrin::from_json(Json::parse(R"({"configs": [{"items": [{"type": "x", "items": [{"count": 5}, 7]}]}, 3]})"),
                     configs);
    EXPECT_THAT(configs,
                ElementsAre(ElementsAre(FieldsAre(0, ElementsAre(FieldsAre(0, 5), FieldsAre(0, 0)))), IsEmpty()));
}

}  // namespace
