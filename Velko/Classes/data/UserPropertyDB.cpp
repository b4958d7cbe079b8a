#include "Velko/Classes/data/UserPropertyDB.h"

#include <algorithm>
#include <climits>

#include "Velko/Classes/analytics/Stats.h"

using namespace engine;

namespace orrin {

UserPropertyDB::UserPropertyDB() : BaseDbHelper(1) {
    open("properties.db");
    loadProperties();
}

void UserPropertyDB::createTables() {
    execSql(
        "CREATE TABLE IF NOT EXISTS properties (key TEXT NOT NULL,int_value INTEGER,string_value TEXT,PRIMARY "
        "KEY(key));");
}

void UserPropertyDB::loadProperties() {
    for (Cursor row = query("SELECT key, int_value, string_value FROM properties"); row.next();) {
        _cache[row.getString(0)] = row.isNullText(2) ? Json(row.getInt(1)) : Json(row.getString(2));
    }
}

bool UserPropertyDB::isKeyExist(const std::string& key) {
    Cursor row = query("SELECT COUNT(*) FROM properties WHERE key=?", key);
    return !row.next() || row.getInt(0) > 0;
}

bool UserPropertyDB::isEmpty() {
    Cursor row = query("SELECT COUNT(*) FROM properties");
    if (row.next()) return row.getInt(0) == 0;
    Stats::onEvent("Prop_db_check_error");
    return false;
}

int UserPropertyDB::getIntValue(const std::string& key) {
    if (!_cache.contains(key)) {
        if (Cursor row = query("SELECT int_value FROM properties WHERE key=?", key); row.next())
            _cache[key] = row.getInt(0);
    }
    return opt<int>(_cache, key);
}

std::string UserPropertyDB::getStringValue(const std::string& key) {
    return _cache.contains(key) ? opt(_cache, key, "") : queryString(key);
}

std::string UserPropertyDB::queryString(const std::string& key) {
    Cursor row = query("SELECT string_value FROM properties WHERE key=?", key);
    return row.next() ? row.getString(0) : std::string();
}

void UserPropertyDB::addIntValue(const std::string& key, int delta) {
    const std::int64_t sum = std::int64_t{getIntValue(key)} + delta;
    setIntValue(key, static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX)));
}

template <class Value>
void UserPropertyDB::write(const std::string& upsert, const std::map<std::string, Value>& values) {
    const bool written = transaction([&] {
        for (const auto& [key, value] : values) {
            if (!execSql(upsert, key, value)) return;
        }
    });
    if (!written) return;
    for (const auto& [key, value] : values) _cache[key] = value;
}

void UserPropertyDB::updateIntValues(const std::map<std::string, int>& values) {
    write("INSERT INTO properties (key, int_value) VALUES(?1,?2) ON CONFLICT(key) DO UPDATE SET int_value=?2", values);
}

void UserPropertyDB::updateStringValues(const std::map<std::string, std::string>& values) {
    write("INSERT INTO properties (key, string_value) VALUES(?1,?2) ON CONFLICT(key) DO UPDATE SET string_value=?2",
          values);
}

void UserPropertyDB::clearData() {
    if (execSql("DELETE FROM properties")) _cache.clear();
}

}  // namespace orrin
