/*
 * Keeps the settings table in memory and writes the game's rows so that a refused write is tried
 * again. Changes go through store(), which lists the row in _unwritten and runs its write inside a
 * transaction. The outermost transaction() first repeats what waits, then does the new work, and
 * empties the list on commit; after a failure the list stays and a timer calls writeWaiting().
 * Look-ups consult _unwritten, since memory can be ahead of the file. attempt() differs: its
 * failed changes are dropped, not kept waiting.
 */
#include "game/player/UserDataDB.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"
#include "game/player/UserData.h"

namespace {

constexpr int kSchemaVersion = 3;

// SQLite stores these statements word for word, so their odd blank and "INTERGER" are part of the file format.
constexpr const char* kCreateSettings =
    "CREATE TABLE IF NOT EXISTS settings (k TEXT NOT NULL PRIMARY KEY,v INTEGER NOT NULL DEFAULT 0);";
constexpr const char* kCreateBuilding =
    "CREATE TABLE IF NOT EXISTS building (cityId INTEGER NOT NULL ,blockId INTEGER NOT NULL,"
    "buildingId INTEGER NOT NULL,level INTEGER NOT NULL,PRIMARY KEY(cityId, blockId, buildingId));";
constexpr const char* kAddBuilding =
    "CREATE TABLE IF NOT EXISTS building (cityId INTEGER NOT NULL,blockId INTEGER NOT NULL,"
    "buildingId INTEGER NOT NULL,level INTEGER NOT NULL,PRIMARY KEY(cityId, blockId, buildingId));";
constexpr const char* kCreateChallenge =
    "CREATE TABLE IF NOT EXISTS challenge (level INTEGER NOT NULL PRIMARY KEY,state INTERGER NOT NULL DEFAULT 0);";

// Relies on the column order k, v and fails on a key that exists, so writeSetting() looks for the
// row first.
constexpr const char* kInsertSetting = "INSERT INTO settings VALUES(?,?)";

/// Begins the name of a settings row among the unwritten ones; its key follows.
constexpr std::string_view kSettingRow = "settings/";

/// The timer that tries again what waits.
constexpr const char* kRetryKey = "writeWaiting";

std::string settingRow(const std::string& key) {
    return std::string(kSettingRow) + key;
}

}  // namespace

UserDataDB::UserDataDB(std::span<const RowBounds> bounds) : BaseDbHelper(kSchemaVersion) {
    open(kFileName);
    loadSettings(bounds);
}

UserDataDB::~UserDataDB() {
    // The retry timer's callback holds `this`, so it must not outlive the object.
    engine::Scheduler::get().unscheduleAll(this);
}

void UserDataDB::createTables() {
    execSql(kCreateSettings);
    execSql(kInsertSetting, std::string(kCoins), UserData::kStartingCoins);
    execSql(kCreateBuilding);
    execSql(kCreateChallenge);
}

void UserDataDB::updateTables(int oldVersion) {
    // Version 2 and lower get the two tables; "IF NOT EXISTS" leaves a table that is already there
    // alone.
    if (oldVersion > 2) return;
    execSql(kAddBuilding);
    execSql(kCreateChallenge);
}

void UserDataDB::loadSettings(std::span<const RowBounds> bounds) {
    std::vector<std::string> repaired;
    for (auto rows = query("SELECT k, v FROM settings"); rows.next();) {
        const std::string key = rows.getString(0);
        const auto own = std::ranges::find(bounds, key, &RowBounds::key);
        const RowBounds within = own != bounds.end() ? *own : RowBounds{key, INT_MIN, INT_MAX};
        // Read as 64 bits so that a number beyond int is clamped, not cut: a coin balance of
        // 3,000,000,000 becomes 2,147,483,647, and -5 becomes 0.
        const int64_t stored = rows.getInt64(1);
        const int value = static_cast<int>(std::clamp<int64_t>(stored, within.lowest, within.highest));
        _settings[key] = value;
        if (value == stored) continue;
        engine::log::warn("game.db: \"%s\" holds %lld, outside %d to %d, and is repaired to %d", key.c_str(),
                          static_cast<long long>(stored), within.lowest, within.highest, value);
        repaired.push_back(key);
    }
    if (repaired.empty()) return;
    // Memory already holds the repaired values, so writeSetting() only has to copy them to the
    // file, in one transaction after the reading has ended.
    transaction([&] {
        for (const std::string& key : repaired) store(settingRow(key), [this, key] { return writeSetting(key); });
    });
}

int UserDataDB::querySetting(const std::string& key) {
    // A missing key is remembered too, as an entry, so that repeated look-ups do not go back to
    // the file.
    const auto [entry, isNew] = _settings.try_emplace(key);
    // A key that memory has dropped may still have its row, while the dropping is unwritten.
    if (isNew && !isUnwritten(settingRow(key)) && !isUnwritten(kClearing)) {
        entry->second = queryInt("SELECT v FROM settings WHERE k=?", key);
    }
    return entry->second;
}

void UserDataDB::updateSetting(const std::string& key, int value) {
    // Memory changes first, because writeSetting() is given no value: at each run, first or
    // repeated, it writes what _settings holds then.
    _settings[key] = value;
    store(settingRow(key), [this, key] { return writeSetting(key); });
}

void UserDataDB::removeSetting(const std::string& key) {
    _settings.erase(key);
    store(settingRow(key), [this, key] { return writeSetting(key); });
}

bool UserDataDB::writeSetting(const std::string& key) {
    const auto cached = _settings.find(key);
    // A key missing from memory stands for a removed row, which lets updateSetting() and
    // removeSetting() share this write.
    if (cached == _settings.end()) return execSql("DELETE FROM settings WHERE k=?", key);
    if (query("SELECT * FROM settings WHERE k=?", key).next()) {
        return execSql("UPDATE settings SET v=? WHERE k=?", cached->second, key);
    }
    return execSql(kInsertSetting, key, cached->second);
}

std::map<std::string, int> UserDataDB::querySettingsAfter(const std::string& prefix) {
    std::map<std::string, int> rows;
    if (!isUnwritten(kClearing)) {
        // substr() rather than LIKE, whose "_" and "%" would be wildcards.
        for (auto row =
                 query("SELECT k, v FROM settings WHERE substr(k, 1, ?)=?", static_cast<int>(prefix.size()), prefix);
             row.next();) {
            rows[row.getString(0).substr(prefix.size())] = row.getInt(1);
        }
    }
    const std::string first = settingRow(prefix);
    // Waiting changes overrule the file: with "owed.gift" at 30 on disk and 50 unwritten, "gift"
    // comes back as 50, and after an unwritten removal not at all.
    for (const Row& unwritten : _unwritten) {
        if (!unwritten.name.starts_with(first)) continue;
        const std::string key = unwritten.name.substr(kSettingRow.size());
        if (const auto cached = _settings.find(key); cached != _settings.end()) {
            rows[key.substr(prefix.size())] = cached->second;
        } else {
            rows.erase(key.substr(prefix.size()));
        }
    }
    return rows;
}

void UserDataDB::clearData(const std::string& keptPrefix) {
    // Read before memory and the waiting list are emptied, as both may be newer than the file.
    const std::map<std::string, int> kept =
        keptPrefix.empty() ? std::map<std::string, int>{} : querySettingsAfter(keptPrefix);
    _settings.clear();
    // The clearing takes the place of every row that was still to be written.
    _unwritten.clear();
    store(kClearing, [this, keptPrefix] {
        // Each one, even after a failure, so that what is left to write again is as little as can be.
        const bool settings = keptPrefix.empty() ? execSql("DELETE FROM settings;")
                                                 : execSql("DELETE FROM settings WHERE substr(k, 1, ?)<>?;",
                                                           static_cast<int>(keptPrefix.size()), keptPrefix);
        const bool buildings = execSql("DELETE FROM building;");
        const bool challenges = execSql("DELETE FROM challenge;");
        return settings && buildings && challenges;
    });
    // Stored again after the clearing, so that one of them that had not reached the file yet still does.
    for (const auto& [rest, value] : kept) updateSetting(keptPrefix + rest, value);
}

void UserDataDB::store(const std::string& row, const std::function<bool()>& write) {
    // Outside a transaction it opens one and calls itself again, now at depth 1.
    if (_transactionDepth == 0) {
        transaction([&] { store(row, write); });
        return;
    }
    // A newer change of a row replaces the older one and goes to the end of the list, so repeats
    // run in the order of the latest changes. The entry stays listed whatever write() answers,
    // until the outermost commit.
    forget(row);
    _unwritten.push_back({row, write});
    write();
}

bool UserDataDB::isUnwritten(const std::string& row) const {
    return std::ranges::any_of(_unwritten, [&](const Row& unwritten) { return unwritten.name == row; });
}

bool UserDataDB::isSettingUnwritten(const std::string& key) const {
    return isUnwritten(settingRow(key));
}

bool UserDataDB::transaction(const std::function<void()>& work) {
    // A nested call neither repeats the waiting rows nor empties the list, as the outer commit may
    // still fail.
    if (_transactionDepth > 0) {
        ++_transactionDepth;
        const bool kept = BaseDbHelper::transaction(work);
        --_transactionDepth;
        return kept;
    }
    ++_transactionDepth;
    // Noted before the work adds rows of its own, so that the callback runs only when earlier
    // changes had been waiting.
    const bool waited = isWaiting();
    const bool kept = BaseDbHelper::transaction([&] {
        // What an earlier commit could not write comes first, as the moment that it belongs to came first. Copied, as
        // work() may replace a row of it.
        const std::vector<Row> waiting = _unwritten;
        if (!waiting.empty()) engine::log::info("UserDataDB: writing %zu rows again", waiting.size());
        for (const Row& row : waiting) row.write();
        work();
    });
    --_transactionDepth;
    if (!kept) {
        retryWhileWaiting();
        return false;
    }
    _unwritten.clear();
    engine::Scheduler::get().unschedule(this, kRetryKey);
    if (waited && _onWaitingWritten) _onWaitingWritten();
    return true;
}

bool UserDataDB::attempt(const std::function<void()>& work) {
    // Put back on failure, so that memory forgets the new changes while rows that waited before go
    // on waiting.
    const auto settings = _settings;
    const auto unwritten = _unwritten;
    if (transaction(work)) return true;
    _settings = settings;
    _unwritten = unwritten;
    return false;
}

bool UserDataDB::writeWaiting() {
    if (_transactionDepth == 0 && isWaiting()) transaction([] {});
    // attempt() may have emptied the list after its failed transaction started the timer, so the
    // timer is stopped here too.
    if (!isWaiting()) engine::Scheduler::get().unschedule(this, kRetryKey);
    return !isWaiting();
}

void UserDataDB::forget(const std::string& row) {
    std::erase_if(_unwritten, [&](const Row& unwritten) { return unwritten.name == row; });
}

void UserDataDB::retryWhileWaiting() {
    engine::Scheduler& scheduler = engine::Scheduler::get();
    // A timer already running is left alone, or repeated failures would keep putting off the next
    // try.
    if (!isWaiting() || scheduler.isScheduled(this, kRetryKey)) return;
    scheduler.schedule([this](float) { writeWaiting(); }, this, kRetrySeconds, kRetryKey);
}
