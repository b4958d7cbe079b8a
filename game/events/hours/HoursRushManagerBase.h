#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "game/events/EventConfig.h"
#include "game/events/EventRecord.h"
#include "game/player/UserData.h"

/// The hours rush: a window of a few hours in which won levels fill stages, each of which pays coins. A few wins warm
/// it up, and it rests afterwards. It runs wholly on the device and has no timer: see `updateEventState`.
class HoursRushManagerBase {
public:
    /// The numbers are stored.
    enum State : int { kWaiting, kRunning };

    struct Stage {
        int levelsBefore = 0;  ///< The quotas of the earlier stages together.
        int quota = 0;
        int coins = 0;

        int getLevelsAtEnd() const { return levelsBefore + quota; }
    };

    HoursRushManagerBase() { loadData(); }

    // The first two hold while a rush runs, so that it always runs to its end.
    virtual bool entryConfigOpen() const;
    virtual bool preconditionOK() const { return true; }
    virtual bool preFinishCountOK() const { return true; }
    virtual int getEventSeconds() const;
    /// The rest between two rushes.
    virtual int getEventIntervalSeconds() const;

    int getState() const { return _record.getState(); }
    /// Seconds since the epoch. During the rest, the start is the earliest time for the next warm-up, and the end 0.
    std::time_t getStartTime() const { return _record.getStart(); }
    std::time_t getEndTime() const { return _record.getEnd(); }
    int getFinishCount() const;
    int getPreFinishCount() const;
    bool canShowEntry() const { return isAvailable() && preFinishCountOK(); }
    bool shouldShowWelcome() const { return canShowEntry() && getState() == kWaiting; }

    /// Levels to finish, and coins, by stage.
    std::vector<int> getRewardLevels() const { return _quotas.get(); }
    std::vector<int> getRewards() const { return _rewards.get(); }
    /// The stages in play: those that have both a quota and a reward.
    std::vector<Stage> getStages() const;
    /// From 0; the number of quotas once all have been met.
    int getCurrentStage() const { return getStageAt(getFinishCount()); }
    /// Whether the next finished level ends the current stage, whose prize is then due.
    bool isNextWinClearingStage() const { return getStageAt(getFinishCount() + 1LL) > getCurrentStage(); }
    /// Tells the payout of a stage from that of any other stage or rush.
    CoinReceipt getStageReceipt(int stage) const;
    /// Sends an analytics event with the count and the time left.
    void reportProgress(const std::string& event) const;

    /// Closes a window that has passed. Until the welcome has been shown, it opens the window afresh.
    void updateEventState();
    void startEvent();
    void endEvent();
    /// A win towards the warm-up; ignored during the rest and before the player qualifies.
    void addPreFinishCount();
    void addFinishCount();

    void loadData() { _record.load(); }
    void saveData() const { _record.save(); }
    void clearData();

protected:
    ~HoursRushManagerBase() = default;

private:
    /// Offered to this player, and rested.
    bool isAvailable() const;
    /// The stage that a count of finished levels has reached.
    int getStageAt(long long finished) const;
    void increment(const char* key);

    EventRecord _record{"hours"};
    KeptConfigList _quotas{"Hoursrush_reward_level"};
    KeptConfigList _rewards{"Hoursrush_reward", readPrizeList};
};
