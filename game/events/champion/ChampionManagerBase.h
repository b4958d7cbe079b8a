#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "game/events/EventConfig.h"
#include "game/events/EventRecord.h"
#include "game/events/champion/ChampionPlayer.h"
#include "game/player/UserData.h"

/// The weekly race against four robots: the first to finish a number of levels wins, and the places earn coins. It
/// runs wholly on the device and has no timer: robots advance, and windows open and close, in `updateEventState`.
class ChampionManagerBase {
public:
    /// The numbers are stored.
    enum State : int {
        kScheduled,
        kWelcomed,  ///< Offered, but not joined: wins don't count.
        kRacing,
        kEnded,  ///< Until `endEvent`, which follows the claim of the prize.
    };

    ChampionManagerBase() { loadData(); }

    // Both hold from the welcome on, so that a race once offered runs to its end.
    virtual bool entryConfigOpen() const;
    virtual bool preconditionOK() const { return true; }
    /// The length of a window.
    virtual int getEventSeconds() const;

    int getState() const { return _record.getState(); }
    bool isStarted() const { return getState() >= kRacing; }
    bool isPlaying() const { return getState() == kRacing; }
    bool isEnded() const { return getState() == kEnded; }
    bool canShowEntry() const;
    bool shouldShowWelcome() const;

    // Seconds since the epoch.
    std::time_t getStartTime() const { return _record.getStart(); }
    std::time_t getEndTime() const { return _record.getEnd(); }
    /// The first start that follows the stored window. It may lie earlier today.
    std::time_t getNextEventTime() const;

    /// Coins by place.
    std::vector<int> getRewards() const { return _rewards.get(); }
    /// For the 0-based place; 0 for one that earns nothing.
    int getRewardAt(size_t place) const;
    /// The number of levels that wins the race.
    int getRewardLevel() const;
    /// The leader first. Empty until the race is joined.
    std::vector<ChampionPlayer> getPlayers() const { return _players; }
    int getFinishCount() const;
    /// From 1.
    int getCurrentRank() const;
    bool havePlayerCompleted() const;
    /// A player who finished no level gets nothing, whatever the place. A prize that has been paid is not
    /// unclaimed, even while the race's record has yet to say that it ended.
    bool haveUnclaimedReward() const;
    /// Marks this race's prize paid in the player's data, with its coins (CoinAnimation::show()).
    CoinReceipt getPrizeReceipt() const;
    /// Sends an analytics event with the player's count, place and time left.
    void reportStanding(const std::string& event) const;

    void updateEventState();
    /// Moves the robots on to the present, and ranks everyone.
    void sortProgress();
    void startEventLater();
    void startEvent();
    /// Counts a won level, if the race is on.
    void addFinishCount();
    /// Closes the race and schedules the next.
    void endEvent();

    void loadData();
    void saveData();
    void clearData();

protected:
    ~ChampionManagerBase() = default;

    /// The player first, then the robots.
    virtual void initPlayers();
    /// Gives the new robots their speeds.
    virtual void initRobot() {}

    std::vector<ChampionPlayer> _players;

private:
    struct WeeklyStart {
        int weekday = 5;  ///< 1 for Monday to 7 for Sunday.
        int hour = 8;
    };

    bool isOffered() const { return entryConfigOpen() && preconditionOK(); }
    bool isWindowOpen() const;
    /// The player's 0-based place.
    std::optional<size_t> findPlace() const;
    const WeeklyStart& getWeeklyStart() const;
    void schedule(std::time_t start);
    void changeState(State state);

    EventRecord _record{"champion"};
    KeptConfigList _rewards{"Champion_reward", readPrizeList};
    mutable std::optional<WeeklyStart> _weeklyStart;
};
