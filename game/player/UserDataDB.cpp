#include "game/player/UserDataDB.h"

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

constexpr const char* kInsertSetting = "INSERT INTO settings VALUES(?,?)";

}  // namespace

UserDataDB::UserDataDB() : BaseDbHelper(kSchemaVersion) {
    open("game.db");
    loadSettings();
}

void UserDataDB::createTables() {
    execSql(kCreateSettings);
    execSql(kInsertSetting, std::string(kCoins), UserData::kStartingCoins);
    execSql(kCreateBuilding);
    execSql(kCreateChallenge);
}

void UserDataDB::updateTables(int oldVersion) {
    if (oldVersion > 2) return;
    execSql(kAddBuilding);
    execSql(kCreateChallenge);
}

void UserDataDB::loadSettings() {
    for (auto rows = query("SELECT k, v FROM settings"); rows.next();) _settings[rows.getString(0)] = rows.getInt(1);
}

int UserDataDB::querySetting(const std::string& key) {
    const auto [entry, isNew] = _settings.try_emplace(key);
    if (isNew) entry->second = queryInt("SELECT v FROM settings WHERE k=?", key);
    return entry->second;
}

void UserDataDB::updateSetting(const std::string& key, int value) {
    _settings[key] = value;
    if (query("SELECT * FROM settings WHERE k=?", key).next()) {
        execSql("UPDATE settings SET v=? WHERE k=?", value, key);
    } else {
        execSql(kInsertSetting, key, value);
    }
}

void UserDataDB::removeSetting(const std::string& key) {
    _settings.erase(key);
    execSql("DELETE FROM settings WHERE k=?", key);
}

std::map<std::string, int> UserDataDB::querySettingsAfter(const std::string& prefix) {
    std::map<std::string, int> rows;
    // substr() rather than LIKE, whose "_" and "%" would be wildcards.
    for (auto row = query("SELECT k, v FROM settings WHERE substr(k, 1, ?)=?", static_cast<int>(prefix.size()), prefix);
         row.next();) {
        rows[row.getString(0).substr(prefix.size())] = row.getInt(1);
    }
    return rows;
}

void UserDataDB::clearData() {
    _settings.clear();
    execSql("DELETE FROM settings;");
    execSql("DELETE FROM building;");
    execSql("DELETE FROM challenge;");
}
