#pragma once

#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "Velko/Classes/events/DailyCheckInRecord.h"
#include "Velko/Classes/events/DailyCheckInRewards.h"
#include "engine/io/Json.h"

namespace orrin {

/// The base of a daily check-in. The player checks in once a calendar day, and missed days cost nothing. The days, from
/// 1, run in weeks of seven; each has a reward, and another for VIPs, and gift boxes fall due by a schedule. A game
/// derives from it and fills in the configuration.
class DailyCheckInManagerBase {
public:
    enum class DailyCheckInType { kCommon, kVip, kGiftBox };

    DailyCheckInManagerBase() { loadRecords(); }

    /// The days' rewards repeat when their list runs out. A gift box has those of the latest "day" before its own.
    virtual DailyCheckInRewards getDailyCheckInRewards(int day, DailyCheckInType type);
    /// The days on which the present five gift boxes fall due. Worked out once, and kept until `clearData`.
    virtual std::vector<int> getCurGiftBoxesConfigs();
    virtual bool isLocked() const { return false; }
    /// Forgets the count and the claims. The times stay, so that today doesn't bring the dialog back.
    virtual void clearData();

    /// Counts today, if it is a new day. A week's last day lasts until its reward has been claimed.
    void checkIn();
    int getCheckInDays() const;
    std::time_t getLastCheckInTime() const;
    void updateLastCheckInTime();
    /// Once a day, after the check-in; and always if it has never been shown.
    bool checkIfNeedShowDialog() const;
    void updateLastShownTime();

    /// This week's rewards and the gift boxes that are due and unclaimed.
    std::vector<DailyCheckInRewards> getAvailableRewards();
    /// Claims what the last `getAvailableRewards` answered.
    void claimAvailableRewards();
    bool hasRewardsClaimed(int day, DailyCheckInType type) const;
    void claimRewards(int day, DailyCheckInType type);
    void clearDailyCheckInWeeklyRecords();

    void loadRecords();
    void saveRecords() const;
    std::string getRecordFilePath() const;
    /// Drops the claims that are too old to matter.
    void tidyUp();
    /// Keeps the `count` latest days. True when there were more.
    static bool resizeRecords(DailyCheckInRecord::Claims& claims, size_t count);

protected:
    ~DailyCheckInManagerBase() = default;

    /// {"common": [rewards, ...], "vip": [...], "giftbox": [rewards with a "day", ...]}.
    engine::Json _rewardConfig;
    /// From the day after which it applies, as text, to the boxes' days; or to one number, the days between boxes.
    engine::Json _giftBoxConfig;
    bool _vip = false;

private:
    DailyCheckInRewards getGiftBoxRewards(int day);

    DailyCheckInRecord _record;
    std::vector<int> _giftBoxDays;
    std::map<DailyCheckInType, std::vector<int>> _availableRewards;
};

}  // namespace orrin
