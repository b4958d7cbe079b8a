#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ListenerList.h"
#include "engine/io/JsonFwd.h"
#include "game/player/CoinChangedListener.h"
#include "game/player/LevelMessage.h"

class UserDataDB;

/// City id -> block id -> building id -> level.
using BuildingRecords = std::map<int, std::map<int, std::map<int, int>>>;

/// The player's durable progress, in "game.db". Reads come from memory; every change is written at once.
/// Bonus levels are called "boss" in stored names. Indices count from 0, so they equal the levels passed.
class UserData {
public:
    static constexpr int kStartingCoins = 50;
    /// Level of a building without a record.
    static constexpr int kBuildingLocked = -2;
    /// Level of a plot that can be bought but has not been.
    static constexpr int kBuildingUnbuilt = -1;
    static constexpr int kChallengeOpened = 1;
    static constexpr int kChallengeWon = 2;

    static UserData* shared();

    /// Opens the file. The game has one store, shared(); a second one sees what the next launch would.
    UserData();
    ~UserData();

    int getClassicIndex() const;
    /// Also resets the last-level marker, as does setBossIndex().
    void updateClassicIndex(int index);
    int getBossIndex() const;
    void setBossIndex(int index);
    int getStageIndex() const;
    void setStageIndex(int index);
    /// Classic and bonus levels passed, skipped bonus levels included.
    int getGlobalIndex() const;
    /// Classic and bonus levels passed, skipped bonus levels left out.
    int getTotalFinishCount() const;
    int getLastLevel() const;
    void setLastLevel(int level);
    /// True once the current bonus level has been won, skipped or given up.
    bool isBossSkip() const;
    void setBossSkip(bool skip);

    int getClassicEnterCount() const;
    void setClassicEnterCount(int count);
    int getBossEnterCount() const;
    void setBossEnterCount(int count);
    int getBossFinishCount() const;
    void setBossFinishCount(int count);
    int getChallengeEnterCount() const;
    void addChallengeEnterCount();
    int getChallengeFinishCount() const;
    void addChallengeFinishCount();

    int getCoins() const;
    /// Coins spent over the whole game.
    int getCoinsUse() const;
    /// The balance after earning `amount`, held at the largest int.
    int getCoinsAfter(int amount) const;
    /// Sets the balance; a negative one is refused. Rewards are paid through CoinAnimation::show() instead.
    void updateCoins(int coins);
    /// Spends coins and reports what for; false, with nothing changed, when the balance is short or the price is below
    /// zero (which would pay the player). What they buy is handed over in `deliver`: the payment is stored only with or
    /// after that, so a kill cannot take the coins alone.
    bool useCoin(int amount, const std::string& way, const std::function<void()>& deliver = {});
    /// Listeners are not owned: remove one before it dies.
    void addCoinListener(CoinChangedListener* listener);
    void removeCoinListener(CoinChangedListener* listener);

    BuildingRecords getBuildingRecords() const { return _buildings; }
    void setBuildingRecords(const BuildingRecords& records);
    bool hasBuildingRecord(int city, int block, int building) const;
    int getBuildingLevel(int city, int block, int building) const;
    void updateBuildingLevel(int city, int block, int building, int level);
    /// Writes the row alone; what getBuildingLevel() answers changes only with the next launch.
    void updateBuildingRecord(int city, int block, int building, int level);
    /// Puts the recorded buildings back to how a newly opened block, or city, has them.
    void resetBlockToLocked(int city, int block);
    void resetCityToLocked(int city);
    /// ",city,block,building" of the furthest building, counted from 1, for the feedback form.
    std::string getBuildingFeedbackInfo() const;

    /// Challenge level -> state. A level that was never opened has no entry.
    const std::map<int, int>& getChallengeStats();
    /// States only rise; false when the level already had this one or a higher one.
    bool setChallengeState(int level, int state);
    /// The cloud save's form: an array of level * 100 + state.
    engine::Json getChallengeDataByJson();
    /// Merges that form in; true when any state rose.
    bool updateChallengeData(const std::vector<int>& packed);

    LevelMessage getLevelMessage() const;

    /// Back to a fresh install.
    void clearData();

private:
    void loadBuildings();
    void resetBlock(int city, int block, bool open);

    std::unique_ptr<UserDataDB> _db;
    engine::ListenerList<CoinChangedListener> _coinListeners;
    BuildingRecords _buildings;
    std::map<int, int> _challenges;
};
