#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ListenerList.h"
#include "engine/io/JsonFwd.h"
#include "game/player/CoinChangedListener.h"
#include "game/player/LevelMessage.h"

class UserDataDB;

/// City id -> block id -> building id -> level.
using BuildingRecords = std::map<int, std::map<int, std::map<int, int>>>;

/// Marks one payout among those of its kind, so that it is owed only once however often its show begins again:
/// `number` grows from payout to payout within a `scope`, and a new scope starts the count afresh.
struct CoinReceipt {
    std::string key;
    int scope = 0;
    int number = 0;
};

/// The coins for a finished block, from the upgrade that finished it until the player claims them.
struct BlockReward {
    int city = 0;
    int block = 0;
    int coins = 0;

    bool operator==(const BlockReward&) const = default;
};

/// The player's durable progress, in "game.db". Reads come from memory; every change is written at once. One that the
/// file refuses (on a full disk, say) waits, with all that follows it, until a commit takes them all together: the
/// next change, or a try every few seconds, at the background or at the end.
/// Bonus levels are called "boss" in stored names. Indices count from 0, so they equal the levels passed.
class UserData {
public:
    static constexpr int kStartingCoins = 50;
    /// The most coins that the balance holds.
    static constexpr int kMostCoins = std::numeric_limits<int>::max();
    /// The last level index that the game takes, from its own play or from outside. Past the end of a package its
    /// levels come round again, so an index may run beyond the levels shipped, but not beyond what anyone could win (a
    /// level a minute for two years), and never so near the largest int that a count of levels could wrap.
    static constexpr int kLastLevelIndex = 999'999;
    /// Level of a building without a record.
    static constexpr int kBuildingLocked = -2;
    /// Level of a plot that can be bought but has not been.
    static constexpr int kBuildingUnbuilt = -1;
    /// The cloud save packs a challenge as level * kChallengeStates + state.
    static constexpr int kChallengeStates = 100;
    static constexpr int kChallengeOpened = 1;
    static constexpr int kChallengeWon = 2;

    static UserData* shared();

    /// Whether `index`, from a server, a link or a file, names a level that the game can be at.
    static bool isLevelIndex(int64_t index) { return index >= 0 && index <= kLastLevelIndex; }

    /// Opens the file. The game has one store, shared(); a second one sees what the next launch would.
    UserData();
    ~UserData();

    int getClassicIndex() const;
    /// Also resets the last-level marker, as does setBossIndex(). The level indices are held between 0 and
    /// kLastLevelIndex, so that advancing from the last one stays there.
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
    /// Spends coins and reports what for; false, with nothing changed, when the balance is short, the price is below
    /// zero (which would pay the player), or the payment cannot be stored (on a full disk, say). The payment is written
    /// first; only once the file has taken it is what it buys handed over in `deliver`, in the same write, so that a
    /// kill leaves both or neither. Should that write fail, this store forgets all that `deliver` changed in it, and
    /// the caller undoes the rest: so `deliver` changes only the player's data, and what follows from it comes after
    /// success. What is bought outside this file is recorded here by `deliver` (recordSkinPurchase()).
    bool useCoin(int amount, const std::string& way, const std::function<void()>& deliver = {});
    /// Whether `amount` can be credited on top of the balance and all that is owed; logs why not.
    bool canCredit(int amount, const std::string& way) const;

    /// Notes in this file that a skin was bought, so that it stays the player's whatever becomes of the skins' own
    /// file: for the `deliver` of a purchase.
    void recordSkinPurchase(int kind, int id);
    /// Kind -> the ids bought, as memory holds them.
    std::map<int, std::vector<int>> getSkinPurchases() const;
    /// Whether the record of that purchase has yet to reach the file; until it has, the skins' own file must not claim
    /// the skin, as a kill would leave it bought without its payment.
    bool isSkinPurchaseUnwritten(int kind, int id) const;

    /// Coins that the player has claimed and that are on their way to the balance, by the way they came (for
    /// analytics). They are kept until the credit, so that a kill during their show cannot take them: the next launch
    /// pays them. Amounts below 1 are not recorded. False, with nothing written, when the receipt has been used or the
    /// balance could not take them (canCredit()).
    bool oweCoins(int amount, const std::string& way, const std::optional<CoinReceipt>& receipt = std::nullopt);
    /// Whether a payout with this receipt, or a later one of its scope, has been owed.
    bool isReceiptUsed(const CoinReceipt& receipt) const;
    /// For payouts that can be earned again once their kind has been reset.
    void forgetReceipt(const std::string& key);
    /// Adds what is owed for `way` to the balance, as one write. Amounts below 1 are ignored.
    void creditOwedCoins(int amount, const std::string& way);
    /// Way -> amount.
    std::map<std::string, int> getOwedCoins() const;

    /// Uses a reward code: runs `grant`, which hands out what the code gives (owes its coins, say) and answers whether
    /// it did, and only then marks the code used and its use still to be told to the server, all in one write. So a
    /// kill leaves the code either unused and unpaid or used and paid. False, with the code unused, when `grant` is.
    bool redeemCode(const std::string& code, const std::function<bool()>& grant);
    /// Marks a code used that an older version of the game recorded elsewhere, its use still to be told.
    void recordRedeemedCode(const std::string& code);
    bool isCodeRedeemed(const std::string& code) const;
    /// The used codes that the server has not yet confirmed hearing of, among those whose use the file holds.
    std::vector<std::string> getCodesToTell() const;
    /// Runs each time that changes which had waited for room reach the file. One at a time; none when empty.
    void setOnSavedAgain(std::function<void()> onSaved);
    void markCodeTold(const std::string& code);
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
    /// Keeps a block's reward until it is claimed. A block has one at most; a second one is ignored.
    void addBlockReward(const BlockReward& reward);
    /// In the order of cities and blocks.
    std::vector<BlockReward> getBlockRewards() const;
    std::optional<BlockReward> findBlockReward(int city, int block) const;
    /// Notes that a kept reward has been offered: true the first time, so that the block's end is reported once
    /// however often a kill makes the offer come again.
    bool markBlockRewardOffered(const BlockReward& reward);
    /// Takes the reward off the list and owes its coins (way "build"), as one write. False when it was not there.
    bool claimBlockReward(const BlockReward& reward);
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

    /// Keeps what `work` writes to the file only as a whole. May be nested.
    bool transaction(const std::function<void()>& work);
    /// Writes the changes that wait for room, if the file takes them now; true once none waits.
    bool writeWaiting();

    /// Back to a fresh install, but for the reward codes used: a code pays a device once.
    void clearData();

private:
    void loadBuildings();
    /// The rows of a change of balance, without telling anyone.
    void storeBalance(int coins);
    void announceBalance(int coins, bool spent);
    void resetBlock(int city, int block, bool open);

    std::unique_ptr<UserDataDB> _db;
    engine::ListenerList<CoinChangedListener> _coinListeners;
    BuildingRecords _buildings;
    std::map<int, int> _challenges;
};
