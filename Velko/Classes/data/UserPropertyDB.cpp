/*
 * Keeps each property as a row with an integer and a text column, and mirrors the rows in a JSON
 * object under the same keys. The constructor opens the database and then fills the mirror, which
 * answers reads of the keys it holds. A write goes to the table first and reaches the mirror only
 * if it succeeded. Single writes ask the table whether the row exists, while bulk updates go by
 * the mirror.
 */
#include "Velko/Classes/data/UserPropertyDB.h"

#include <algorithm>
#include <span>

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/util/Saturated.h"

using namespace engine;

namespace orrin {
namespace {

using Pair = std::pair<std::string, BaseDbHelper::Values::value_type>;
using Pairs = std::span<const Pair>;

/// An update binds three arguments a pair, and older releases of SQLite take no more than 999.
constexpr size_t kPairsPerStatement = 999 / 3;

// Gives "?,?,?" for "?" three times with a comma. `times` must be at least 1, since zero would
// wrap around in the countdown.
std::string repeated(std::string_view piece, size_t times, std::string_view separator) {
    std::string text(piece);
    while (--times > 0) text.append(separator).append(piece);
    return text;
}

BaseDbHelper::Values flattened(Pairs pairs) {
    BaseDbHelper::Values values;
    for (const auto& [key, value] : pairs) values.insert(values.end(), {key, value});
    return values;
}

// The key is the table's primary key, so a single key that already has a row fails the whole
// statement.
bool insertRows(BaseDbHelper& db, const std::string& column, Pairs pairs) {
    return db.execSqlWithValues(
        "INSERT INTO properties (key, " + column + ") VALUES" + repeated("(?,?)", pairs.size(), ","), flattened(pairs));
}

bool updateRows(BaseDbHelper& db, const std::string& column, Pairs pairs) {
    BaseDbHelper::Values values = flattened(pairs);
    // The keys are bound a second time for the IN list, after all the pairs: a=1 and b=2 bind as
    // a, 1, b, 2, a, b.
    for (const auto& [key, value] : pairs) values.emplace_back(key);
    // The WHERE clause is essential: a CASE without a match gives NULL, which would wipe the
    // column in all other rows.
    return db.execSqlWithValues("UPDATE properties SET " + column + "=CASE key " +
                                    repeated("WHEN ? THEN ?", pairs.size(), " ") + " END WHERE key IN (" +
                                    repeated("?", pairs.size(), ",") + ")",
                                values);
}

}  // namespace

UserPropertyDB::UserPropertyDB() : BaseDbHelper(1) {
    open(kFileName);
    loadProperties();
}

void UserPropertyDB::createTables() {
    execSql(
        "CREATE TABLE IF NOT EXISTS properties (key TEXT NOT NULL,int_value INTEGER,string_value TEXT,PRIMARY "
        "KEY(key));");
}

void UserPropertyDB::loadProperties() {
    for (Cursor row = query("SELECT key, int_value, string_value FROM properties"); row.next();) {
        // The text column decides the kind: a row that has text loads as a string, even if it
        // holds an integer too.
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
    // A failed query is reported and counts as not empty.
    Stats::onEvent("Prop_db_check_error");
    return false;
}

int UserPropertyDB::getIntValue(const std::string& key) {
    // A key that the cache lacks is looked up in the table, and cached if it has a row.
    if (!_cache.contains(key)) {
        if (Cursor row = query("SELECT int_value FROM properties WHERE key=?", key); row.next())
            _cache[key] = row.getInt(0);
    }
    return opt<int>(_cache, key);
}

std::string UserPropertyDB::getStringValue(const std::string& key) {
    // Unlike in `getIntValue`, a value found in the table is not put into the cache.
    return _cache.contains(key) ? opt(_cache, key, "") : queryString(key);
}

std::string UserPropertyDB::queryString(const std::string& key) {
    Cursor row = query("SELECT string_value FROM properties WHERE key=?", key);
    return row.next() ? row.getString(0) : std::string();
}

std::optional<bool> UserPropertyDB::hasRow(const std::string& key) {
    Cursor row = query("SELECT * FROM properties WHERE key=?", key);
    return row.isValid() ? std::optional(row.next()) : std::nullopt;
}

// Updates or inserts, depending on whether the row exists, and writes nothing if that cannot be
// told. An update touches only the integer column, so any text in the row stays there.
void UserPropertyDB::setIntValue(const std::string& key, int value) {
    const auto exists = hasRow(key);
    if (!exists) return;
    const bool written = *exists ? execSql("UPDATE properties SET int_value=? WHERE key=?", value, key)
                                 : execSql("INSERT INTO properties (key, int_value) VALUES(?,?)", key, value);
    if (written) _cache[key] = value;
}

void UserPropertyDB::setStringValue(const std::string& key, const std::string& value) {
    const auto exists = hasRow(key);
    if (!exists) return;
    const bool written = *exists ? execSql("UPDATE properties SET string_value=? WHERE key=?", value, key)
                                 : execSql("INSERT INTO properties (key, string_value) VALUES(?,?)", key, value);
    if (written) _cache[key] = value;
}

void UserPropertyDB::addIntValue(const std::string& key, int delta) {
    const auto exists = hasRow(key);
    if (!exists) return;
    // Without a row there is nothing to add to, so the delta becomes the first value.
    if (!*exists) return setIntValue(key, delta);

    const int before = getIntValue(key);
    const int sum = saturated(std::int64_t{before} + delta);
    // The table adds the clamped difference, which keeps it in step with the cache. From
    // 2147483640, a delta of 10 gives a sum of 2147483647, and the table adds 7.
    if (execSql("UPDATE properties SET int_value=int_value+? WHERE key=?", sum - before, key)) _cache[key] = sum;
}

template <class Value>
void UserPropertyDB::updateValues(const std::string& column, const std::map<std::string, Value>& values) {
    std::vector<Pair> fresh, known;
    // Relies on the cache knowing every row: a key taken for new by mistake would make the insert
    // fail.
    for (const auto& [key, value] : values) (_cache.contains(key) ? known : fresh).emplace_back(key, value);

    // Writes one group in a single transaction, and copies it into the cache only after the whole
    // of it has succeeded.
    const auto write = [&](Pairs pairs, auto writeRun) {
        if (pairs.empty()) return;
        const bool written = transaction([&] {
            // Splits the group to stay within the argument limit: 700 pairs go out as 333, 333 and
            // 34. The first run that fails ends the loop, so the later ones are not sent.
            for (size_t first = 0; first < pairs.size(); first += kPairsPerStatement) {
                if (!writeRun(*this, column, pairs.subspan(first, std::min(kPairsPerStatement, pairs.size() - first))))
                    return;
            }
        });
        if (!written) return;
        for (const auto& [key, value] : pairs) _cache[key] = std::get<Value>(value);
    };
    // These are two separate transactions, so a failure among the new keys does not hold back the
    // known ones.
    write(fresh, insertRows);
    write(known, updateRows);
}

void UserPropertyDB::updateIntValues(const std::map<std::string, int>& values) {
    updateValues("int_value", values);
}

void UserPropertyDB::updateStringValues(const std::map<std::string, std::string>& values) {
    updateValues("string_value", values);
}

void UserPropertyDB::clearData() {
    if (execSql("DELETE FROM properties")) _cache.clear();
}

}  // namespace orrin
