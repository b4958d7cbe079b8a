/*
 * Keeps the player's progress: level indices, counters, coins, purchases, reward codes, buildings
 * and challenges. Single values are settings rows in _db, while buildings and challenges also live
 * in the maps _buildings and _challenges, which the constructor loads. Changes that belong
 * together run in one _db->transaction(), so that a debt and its receipt, say, reach the file in
 * one commit. Earned coins pass from oweCoins() through creditOwedCoins() to updateCoins(); spent
 * ones go through useCoin(), which tells analytics and listeners only after the commit.
 */
#include "game/player/UserData.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <utility>

#include "Velko/Classes/analytics/Stats.h"
#include "engine/core/Format.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/player/UserDataDB.h"
#include "game/player/coins/CoinAmounts.h"
#include "game/player/skins/SkinManager.h"

using namespace engine;

namespace {

// Rows of the settings table.
constexpr const char* kClassicIndex = "pIdx";
constexpr const char* kBossIndex = "bossIdx";
constexpr const char* kStageIndex = "stgIdx";
constexpr const char* kLastLevel = "lastLv";
constexpr const char* kBossSkip = "bossSkip";
constexpr const char* kClassicEnters = "enter";
constexpr const char* kBossEnters = "bossEnter";
constexpr const char* kBossFinishes = "bossFinish";
constexpr const char* kChallengeEnters = "clg_enter";
constexpr const char* kChallengeFinishes = "clg_finish";
constexpr const char* kCoinsUsed = "coinsUse";
// Rows that are many: these begin their keys.
constexpr const char* kOwedCoins = "owed.";
constexpr const char* kBlockRewards = "blockReward.";
/// Beside a block's reward while it has been offered and not yet claimed.
constexpr const char* kOfferedBlockRewards = "blockOffered.";
/// "skinBought.kind.id" -> 1, for each skin bought in the shop.
constexpr const char* kSkinPurchases = "skinBought.";
/// After a receipt's key, for the row of its scope.
constexpr const char* kReceiptScope = ".scope";
/// "code.TOKEN" -> kCodeToTell or kCodeTold, for each reward code used on this device.
constexpr const char* kRedeemedCodes = "code.";
// Both marks differ from 0, which isCodeRedeemed() takes to mean an unused code.
constexpr int kCodeToTell = 1;
constexpr int kCodeTold = 2;

/// What the rows that the game counts on may hold; a file can hold anything.
constexpr UserDataDB::RowBounds kRowBounds[] = {
    {UserDataDB::kCoins, 0, UserData::kMostCoins}, {kCoinsUsed, 0, INT_MAX},
    {kClassicIndex, 0, UserData::kLastLevelIndex}, {kBossIndex, 0, UserData::kLastLevelIndex},
    {kStageIndex, 0, UserData::kLastLevelIndex},   {kLastLevel, 0, UserData::kLastLevelIndex},
};

/// A newly opened block offers this many plots.
constexpr int kFirstPlots = 3;

// The sum is made in 64 bits, where two ints cannot overflow, then held to the int range:
// 2,147,483,647 + 1 stays 2,147,483,647.
int saturatingSum(int64_t a, int64_t b) {
    return static_cast<int>(std::clamp<int64_t>(a + b, INT_MIN, INT_MAX));
}

/// `index` held to the levels that the game can be at.
int boundedLevelIndex(int index, const char* key) {
    // An index in range passes silently; 1,000,000 becomes 999,999 and -3 becomes 0, each with a
    // warning.
    if (UserData::isLevelIndex(index)) return index;
    const int bounded = std::clamp(index, 0, UserData::kLastLevelIndex);
    log::warn("UserData: level index %d for \"%s\" is outside 0 to %d; %d is kept", index, key,
              UserData::kLastLevelIndex, bounded);
    return bounded;
}

std::string skinPurchaseKey(int kind, int id) {
    return format("%s%d.%d", kSkinPurchases, kind, id);
}

std::string blockRewardKey(int city, int block, const char* prefix = kBlockRewards) {
    return format("%s%d.%d", prefix, city, block);
}

bool isChallengeState(int state) {
    return state >= 0 && state <= UserData::kChallengeWon;
}

/// Null when the map lacks the key, or is null itself, so that look-ups chain.
template <class Map>
auto* lookUp(Map* map, int key) {
    // The null check comes first, so a missing city gives null for its blocks and buildings too.
    // Unlike operator[], contains() and at() add no entry.
    return map && map->contains(key) ? &map->at(key) : nullptr;
}

/// The groups of levels that end in a coin gift grow as the game goes on.
void placeInGroup(LevelMessage& message) {
    const int level = message.classicIndex;
    // `origin` is the last level before a run of groups, so the level after it gets position 1.
    // With origin 7 and size 9, level 8 gives 0 % 9 + 1 = 1 and level 16 gives 8 % 9 + 1 = 9.
    const auto repeating = [&](int origin, int size) {
        message.groupSize = size;
        message.groupPos = (level - origin - 1) % size + 1;
    };
    // Each upper limit below closes a full group, so the next branch starts at position 1.
    if (level <= 7) {
        message.groupSize = 4;
        message.groupPos = level - 3;
    } else if (level <= 16) {
        repeating(7, 9);
    } else if (level <= 96) {
        // Levels 17 to 96 make eight full groups of 10: level 26 gets position 10 and level 27
        // position 1.
        repeating(16, 10);
    } else {
        repeating(96, 20);
    }
}

}  // namespace

UserData* UserData::shared() {
    static Immortal<UserData> instance;
    return instance.get();
}

// The store comes first, since both loads query it; its settings are held to kRowBounds by then.
// getChallengeStats() is called for its side effect of filling _challenges.
UserData::UserData() : _db(std::make_unique<UserDataDB>(kRowBounds)) {
    getChallengeStats();
    loadBuildings();
}

// Defined here, where UserDataDB is a complete type: std::unique_ptr needs that to delete it, and
// the header only declares the class.
UserData::~UserData() = default;

bool UserData::transaction(const std::function<void()>& work) {
    return _db->transaction(work);
}

bool UserData::writeWaiting() {
    return _db->writeWaiting();
}

// The maps are emptied too, or old buildings and challenges would still be read from memory.
// Clearing and starting balance share a transaction, so a kill cannot leave the file cleared but
// without coins.
void UserData::clearData() {
    _buildings.clear();
    _challenges.clear();
    _db->transaction([this] {
        _db->clearData(kRedeemedCodes);
        // While the clearing is unwritten the balance reads as 0, so going to 50 counts as earning
        // and adds nothing to the coins used.
        updateCoins(kStartingCoins);
    });
}

// Levels

LevelMessage UserData::getLevelMessage() const {
    LevelMessage message;
    message.classicIndex = getClassicIndex();
    placeInGroup(message);
    if (const Skin* skin = SkinManager::shared()->getNextUnlockSkinByLevel(message.classicIndex)) {
        message.skinKind = skin->getSkinType();
        message.skinId = skin->getId();
        // Progress is counted from the skin's own level: with level 10, unlock level 20 and the
        // player at 13, the step is 3 of a span of 10.
        message.skinStep = message.classicIndex - skin->getLevel();
        message.skinSpan = skin->getUnlockLevel() - skin->getLevel();
    }
    return message;
}

int UserData::getClassicIndex() const {
    return _db->querySetting(kClassicIndex);
}

void UserData::updateClassicIndex(int index) {
    _db->updateSetting(kClassicIndex, boundedLevelIndex(index, kClassicIndex));
    setLastLevel(0);
}

int UserData::getBossIndex() const {
    return _db->querySetting(kBossIndex);
}

void UserData::setBossIndex(int index) {
    _db->updateSetting(kBossIndex, boundedLevelIndex(index, kBossIndex));
    setLastLevel(0);
}

int UserData::getStageIndex() const {
    return _db->querySetting(kStageIndex);
}

void UserData::setStageIndex(int index) {
    _db->updateSetting(kStageIndex, boundedLevelIndex(index, kStageIndex));
}

int UserData::getGlobalIndex() const {
    return saturatingSum(getClassicIndex(), getBossIndex());
}

int UserData::getTotalFinishCount() const {
    // The finish count has no upper limit of its own, unlike the level indices, so the sum is held
    // to an int.
    return saturatingSum(getClassicIndex(), getBossFinishCount());
}

int UserData::getLastLevel() const {
    return _db->querySetting(kLastLevel);
}

void UserData::setLastLevel(int level) {
    _db->updateSetting(kLastLevel, boundedLevelIndex(level, kLastLevel));
}

bool UserData::isBossSkip() const {
    return _db->querySetting(kBossSkip) == 1;
}

void UserData::setBossSkip(bool skip) {
    _db->updateSetting(kBossSkip, skip ? 1 : 0);
}

// Counters

int UserData::getClassicEnterCount() const {
    return _db->querySetting(kClassicEnters);
}

void UserData::setClassicEnterCount(int count) {
    _db->updateSetting(kClassicEnters, count);
    Stats::setUserProperty("lt_lv_count", count + getBossEnterCount());
}

int UserData::getBossEnterCount() const {
    return _db->querySetting(kBossEnters);
}

void UserData::setBossEnterCount(int count) {
    _db->updateSetting(kBossEnters, count);
    Stats::setUserProperty("bonuslevel_enter", count);
    Stats::setUserProperty("lt_lv_count", count + getClassicEnterCount());
}

int UserData::getBossFinishCount() const {
    return _db->querySetting(kBossFinishes);
}

void UserData::setBossFinishCount(int count) {
    _db->updateSetting(kBossFinishes, count);
    Stats::setUserProperty("bonuslevel_finish", count);
}

int UserData::getChallengeEnterCount() const {
    return _db->querySetting(kChallengeEnters);
}

void UserData::addChallengeEnterCount() {
    _db->updateSetting(kChallengeEnters, getChallengeEnterCount() + 1);
}

int UserData::getChallengeFinishCount() const {
    return _db->querySetting(kChallengeFinishes);
}

void UserData::addChallengeFinishCount() {
    _db->updateSetting(kChallengeFinishes, getChallengeFinishCount() + 1);
}

// Coins

int UserData::getCoins() const {
    return _db->querySetting(UserDataDB::kCoins);
}

int UserData::getCoinsUse() const {
    return _db->querySetting(kCoinsUsed);
}

int UserData::getCoinsAfter(int amount) const {
    return saturatingSum(getCoins(), amount);
}

void UserData::updateCoins(int coins) {
    if (coins < 0) {
        log::error("UserData: coins can't be less than 0!");
        return;
    }
    const bool spent = coins < getCoins();
    storeBalance(coins);
    announceBalance(coins, spent);
}

void UserData::storeBalance(int coins) {
    // The coins used must be written before the balance, as the difference is taken from the old
    // one: going from 120 to 70 adds 50, whereas after the balance's update the difference would
    // be 0.
    if (coins < getCoins()) _db->updateSetting(kCoinsUsed, saturatingSum(getCoinsUse(), getCoins() - coins));
    _db->updateSetting(UserDataDB::kCoins, coins);
}

// Apart from storeBalance() so that useCoin() can announce after the commit and say nothing of a
// payment that was undone. `spent` is passed in because the old balance is gone by now.
void UserData::announceBalance(int coins, bool spent) {
    if (spent) Stats::setUserProperty("lt_coins_use", getCoinsUse());
    Stats::setUserProperty("coins_count", coins);
    _coinListeners.notify([coins](CoinChangedListener& listener) { listener.onCoinChanged(coins); });
}

// Works with two nested attempts: the inner one stores the payment alone and must succeed before
// `deliver` runs, and the outer one commits both. With 120 coins and a price of 50, 70 are stored,
// then announced.
bool UserData::useCoin(int amount, const std::string& way, const std::function<void()>& deliver) {
    if (!coins::isPrice(amount, way) || getCoins() < amount) return false;
    const int rest = getCoins() - amount;
    // attempt() restores the settings and the waiting rows but knows nothing of these two maps,
    // which `deliver` may change; so they are copied here and put back on failure.
    const BuildingRecords buildings = _buildings;
    const std::map<int, int> challenges = _challenges;
    // The payment goes first, and what it buys joins it only once the file has taken the payment. Should either be
    // refused, the whole write is undone, and so is what memory holds of it.
    const bool stored = _db->attempt([&] {
        // storeBalance() rather than updateCoins(), so that nobody hears of the new balance until
        // the write is final.
        if (_db->attempt([&] { storeBalance(rest); }) && deliver) deliver();
    });
    if (!stored) {
        _buildings = buildings;
        _challenges = challenges;
        log::error("UserData: a payment of %d coins for \"%s\" cannot be stored, so nothing is bought", amount,
                   way.c_str());
        return false;
    }
    announceBalance(rest, amount > 0);
    Stats::onEvent("Coin_used", {{"way", way}, {"total", rest}, {"amount", amount}});
    return true;
}

bool UserData::canCredit(int amount, const std::string& way) const {
    // Owed coins count, as they will land in the balance later. The 64-bit sum cannot wrap: a
    // balance of 2,147,483,000 with 600 owed and 100 more comes to 2,147,483,700, over the limit,
    // and is refused.
    int64_t owed = 0;
    for (const auto& [owedWay, coins] : getOwedCoins()) owed += coins;
    if (int64_t{getCoins()} + owed + amount <= kMostCoins) return true;
    log::warn("UserData: %d coins from \"%s\" would not fit in a balance of %d with %lld owed, and are not credited",
              amount, way.c_str(), getCoins(), static_cast<long long>(owed));
    return false;
}

void UserData::recordSkinPurchase(int kind, int id) {
    _db->updateSetting(skinPurchaseKey(kind, id), 1);
}

std::map<int, std::vector<int>> UserData::getSkinPurchases() const {
    std::map<int, std::vector<int>> bought;
    for (const auto& [skin, mark] : _db->querySettingsAfter(kSkinPurchases)) {
        int kind = 0;
        int id = 0;
        // Rows of another form are skipped. The rest come in the order of their text, so id 10
        // stands before id 9.
        if (mark == 1 && std::sscanf(skin.c_str(), "%d.%d", &kind, &id) == 2) bought[kind].push_back(id);
    }
    return bought;
}

bool UserData::isSkinPurchaseUnwritten(int kind, int id) const {
    return _db->isSettingUnwritten(skinPurchaseKey(kind, id));
}

bool UserData::oweCoins(int amount, const std::string& way, const std::optional<CoinReceipt>& receipt) {
    if (amount < 1) return true;
    // These checks come before anything is written, so a refusal changes nothing. Once past them
    // the debt is recorded, though a write that the file refuses waits in _db.
    if (receipt && isReceiptUsed(*receipt)) return false;
    if (!canCredit(amount, way)) return false;
    _db->transaction([&] {
        _db->updateSetting(kOwedCoins + way, saturatingSum(_db->querySetting(kOwedCoins + way), amount));
        if (!receipt) return;
        // The receipt joins the debt's transaction; written apart, a kill between the two could
        // have the payout owed twice or lost.
        _db->updateSetting(receipt->key + kReceiptScope, receipt->scope);
        _db->updateSetting(receipt->key, receipt->number);
    });
    return true;
}

// One number per key is enough because numbers grow within a scope. With scope 4 and number 7
// stored, numbers 6 and 7 of scope 4 count as used, while its number 8 and number 1 of scope 5 do
// not.
bool UserData::isReceiptUsed(const CoinReceipt& receipt) const {
    return _db->querySetting(receipt.key + kReceiptScope) == receipt.scope &&
           _db->querySetting(receipt.key) >= receipt.number;
}

void UserData::forgetReceipt(const std::string& key) {
    _db->transaction([&] {
        _db->removeSetting(key);
        _db->removeSetting(key + kReceiptScope);
    });
}

// The debt shrinks and the balance grows in one transaction, so a kill cannot separate them. With
// 50 owed, an arrival of 20 leaves a row of 30; a further 30 removes the row.
void UserData::creditOwedCoins(int amount, const std::string& way) {
    if (amount < 1) return;
    _db->transaction([&] {
        // Less may be owed than arrives, after the data have been cleared in the meantime.
        const int rest = std::max(_db->querySetting(kOwedCoins + way) - amount, 0);
        if (rest > 0) {
            _db->updateSetting(kOwedCoins + way, rest);
        } else {
            _db->removeSetting(kOwedCoins + way);
        }
        updateCoins(getCoinsAfter(amount));
    });
}

std::map<std::string, int> UserData::getOwedCoins() const {
    std::map<std::string, int> owed = _db->querySettingsAfter(kOwedCoins);
    // Looking up a key whose removal is still unwritten puts it back in memory as 0, and
    // querySettingsAfter() then lists it; such rows are no debt.
    std::erase_if(owed, [](const auto& entry) { return entry.second < 1; });
    return owed;
}

// Reward codes

bool UserData::redeemCode(const std::string& code, const std::function<bool()>& grant) {
    bool granted = false;
    _db->transaction([&] {
        // A false answer only keeps the code unused: nothing here undoes what `grant` has already
        // written, so it must refuse before it changes anything.
        granted = grant();
        if (granted) _db->updateSetting(kRedeemedCodes + code, kCodeToTell);
    });
    return granted;
}

void UserData::recordRedeemedCode(const std::string& code) {
    // The check keeps a code that was already told from falling back to kCodeToTell.
    if (!isCodeRedeemed(code)) _db->updateSetting(kRedeemedCodes + code, kCodeToTell);
}

bool UserData::isCodeRedeemed(const std::string& code) const {
    return _db->querySetting(kRedeemedCodes + code) != 0;
}

std::vector<std::string> UserData::getCodesToTell() const {
    std::vector<std::string> codes;
    for (const auto& [code, mark] : _db->querySettingsAfter(kRedeemedCodes)) {
        // The server must not hear of a use that a kill could still take back.
        if (mark == kCodeToTell && !_db->isSettingUnwritten(kRedeemedCodes + code)) codes.push_back(code);
    }
    return codes;
}

void UserData::setOnSavedAgain(std::function<void()> onSaved) {
    _db->setOnWaitingWritten(std::move(onSaved));
}

void UserData::markCodeTold(const std::string& code) {
    if (isCodeRedeemed(code)) _db->updateSetting(kRedeemedCodes + code, kCodeTold);
}

void UserData::addCoinListener(CoinChangedListener* listener) {
    _coinListeners.add(listener);
}

void UserData::removeCoinListener(CoinChangedListener* listener) {
    _coinListeners.remove(listener);
}

// Buildings

void UserData::loadBuildings() {
    for (auto rows = _db->query("SELECT * FROM building"); rows.next();) {
        _buildings[rows.getInt(0)][rows.getInt(1)][rows.getInt(2)] = rows.getInt(3);
    }
}

void UserData::setBuildingRecords(const BuildingRecords& records) {
    _buildings = records;
    // Without the outer transaction updateBuildingRecord() would commit each building by itself,
    // and a kill could leave only some of the records in the file.
    _db->transaction([this] {
        for (const auto& [city, blocks] : _buildings) {
            for (const auto& [block, buildings] : blocks) {
                for (const auto& [building, level] : buildings) updateBuildingRecord(city, block, building, level);
            }
        }
    });
}

bool UserData::hasBuildingRecord(int city, int block, int building) const {
    return lookUp(lookUp(lookUp(&_buildings, city), block), building) != nullptr;
}

int UserData::getBuildingLevel(int city, int block, int building) const {
    return hasBuildingRecord(city, block, building) ? _buildings.at(city).at(block).at(building) : kBuildingLocked;
}

void UserData::updateBuildingLevel(int city, int block, int building, int level) {
    _buildings[city][block][building] = level;
    updateBuildingRecord(city, block, building, level);
}

// Rows are named by place, so a later level for the same building replaces one that still waits.
// The values are captured by copy, and the row is looked up at each run, because the write may run
// again after this call has returned.
void UserData::updateBuildingRecord(int city, int block, int building, int level) {
    _db->store(format("building/%d.%d.%d", city, block, building), [this, city, block, building, level] {
        if (_db->query("SELECT * FROM building WHERE cityId=? AND blockId=? AND buildingId=?", city, block, building)
                .next()) {
            return _db->execSql("UPDATE building SET level=? WHERE cityId=? AND blockId=? AND buildingId=?", level,
                                city, block, building);
        }
        return _db->execSql("INSERT INTO building(cityId, blockId, buildingId, level) VALUES(?,?,?,?)", city, block,
                            building, level);
    });
}

void UserData::resetBlockToLocked(int city, int block) {
    resetBlock(city, block, true);
}

void UserData::resetCityToLocked(int city) {
    if (const auto* blocks = lookUp(&_buildings, city)) {
        for (const auto& [block, buildings] : *blocks) resetBlock(city, block, block == 0);
    }
}

void UserData::resetBlock(int city, int block, bool open) {
    if (const auto* buildings = lookUp(lookUp(&_buildings, city), block)) {
        // updateBuildingLevel() writes to the map being walked; it only assigns to entries that
        // exist here, so the iterators stay valid.
        for (const auto& [building, level] : *buildings) {
            // In an open block, buildings 0, 1 and 2 become -1 (unbuilt) and later ones -2
            // (locked); in a closed block all become -2.
            updateBuildingLevel(city, block, building,
                                open && building < kFirstPlots ? kBuildingUnbuilt : kBuildingLocked);
        }
    }
}

// Block rewards, stored as "blockReward.city.block" -> coins

void UserData::addBlockReward(const BlockReward& reward) {
    if (!findBlockReward(reward.city, reward.block)) {
        _db->updateSetting(blockRewardKey(reward.city, reward.block), reward.coins);
    }
}

std::vector<BlockReward> UserData::getBlockRewards() const {
    std::vector<BlockReward> rewards;
    for (const auto& [place, coins] : _db->querySettingsAfter(kBlockRewards)) {
        BlockReward reward{.coins = coins};
        if (std::sscanf(place.c_str(), "%d.%d", &reward.city, &reward.block) == 2) rewards.push_back(reward);
    }
    // The rows arrive sorted as text, where "1.10" stands before "1.2"; sorting by the pair of
    // numbers puts block 2 first.
    std::ranges::sort(rewards, {}, [](const BlockReward& reward) { return std::pair(reward.city, reward.block); });
    return rewards;
}

std::optional<BlockReward> UserData::findBlockReward(int city, int block) const {
    for (const BlockReward& reward : getBlockRewards()) {
        if (reward.city == city && reward.block == block) return reward;
    }
    return std::nullopt;
}

bool UserData::markBlockRewardOffered(const BlockReward& reward) {
    const std::string key = blockRewardKey(reward.city, reward.block, kOfferedBlockRewards);
    if (!findBlockReward(reward.city, reward.block) || _db->querySetting(key) != 0) return false;
    _db->updateSetting(key, 1);
    return true;
}

bool UserData::claimBlockReward(const BlockReward& reward) {
    // The stored coins are what is owed; the amount in the caller's copy is not used.
    const std::optional<BlockReward> stored = findBlockReward(reward.city, reward.block);
    if (!stored) return false;
    _db->transaction([&] {
        // The mark goes with the reward, so that a later reward for the same block can be offered
        // as new.
        _db->removeSetting(blockRewardKey(reward.city, reward.block, kOfferedBlockRewards));
        _db->removeSetting(blockRewardKey(reward.city, reward.block));
        oweCoins(stored->coins, "build");
    });
    return true;
}

std::string UserData::getBuildingFeedbackInfo() const {
    // std::map is ordered, so rbegin() has the highest key. A null or empty map gives 0, and no
    // records at all give ",1,1,1".
    const auto lastKey = [](const auto* map) { return map && !map->empty() ? map->rbegin()->first : 0; };
    const int city = lastKey(&_buildings);
    const auto* blocks = lookUp(&_buildings, city);
    const int block = lastKey(blocks);

    int lastBuilt = 0;
    if (const auto* buildings = lookUp(blocks, block)) {
        for (const auto& [building, level] : *buildings) {
            // Levels below 0 are locked or unbuilt. With city 1, block 2 and levels 3, 0 and -1
            // for buildings 0 to 2, the last built is 1 and the result is ",2,3,2".
            if (level >= 0) lastBuilt = building;
        }
    }
    return format(",%d,%d,%d", city + 1, block + 1, lastBuilt + 1);
}

// Challenges

const std::map<int, int>& UserData::getChallengeStats() {
    // After a clearing that has yet to reach the file, its old rows are not the player's any more.
    if (_challenges.empty() && !_db->isUnwritten(UserDataDB::kClearing)) {
        for (auto rows = _db->query("SELECT * FROM challenge"); rows.next();)
            _challenges[rows.getInt(0)] = rows.getInt(1);
    }
    return _challenges;
}

bool UserData::setChallengeState(int level, int state) {
    const int* known = lookUp(&_challenges, level);
    // A level already won (2) refuses both 1 and 2, so merging an older save cannot take progress
    // back.
    if (known && *known >= state) return false;
    _challenges[level] = state;
    // Whether the file has the row yet is known only when it is written.
    _db->store(format("challenge/%d", level), [this, level, state] {
        if (_db->query("SELECT * FROM challenge WHERE level=?", level).next()) {
            return _db->execSql("UPDATE challenge SET state=? WHERE level=?", state, level);
        }
        return _db->execSql("INSERT INTO challenge(level,state) VALUES(?,?)", level, state);
    });
    return true;
}

Json UserData::getChallengeDataByJson() {
    Json packed = Json::array();
    for (const auto& [level, state] : getChallengeStats()) {
        // Level 12 in state 2 becomes 1202. The product is made in 64 bits because a large level
        // times 100 would not fit an int.
        if (level >= 0 && isChallengeState(state)) packed.push_back(int64_t{level} * kChallengeStates + state);
    }
    return packed;
}

bool UserData::updateChallengeData(const std::vector<int>& packed) {
    bool rose = false;
    for (const int entry : packed) {
        // 1202 gives state 1202 % 100 = 2 and level 1202 / 100 = 12; 1250 gives state 50 and is
        // skipped, as are negative entries. `|=` still makes the call after a first rise, where
        // `||` would stop merging.
        const int state = entry % kChallengeStates;
        if (entry >= 0 && isChallengeState(state)) rose |= setChallengeState(entry / kChallengeStates, state);
    }
    return rose;
}
