/*
 * Keeps experiments, replaced levels, puzzle data and integer settings in four SQLite tables. An
 * experiment is inserted with its level map packed into a blob, then changes only in its state
 * column, and is loaded until that state reaches finished. Loading also deletes rows that cannot
 * be decoded. Finished rows are left in place, which is how isExperimentFinished can still
 * recognise their ids. Puzzles are stored apart, by id, so experiments and the apply list can
 * share them.
 */
#include "Velko/Classes/services/ExperimentDB.h"

#include <set>

#include "Velko/Classes/util/TextUtils.h"
#include "engine/core/Format.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"

using namespace engine;
using orrin::Cursor;
using orrin::DataRef;

namespace {

// The SQL compares states as numbers, so kFinished has to stay the highest enumerator, and
// reordering the enum would change the meaning of stored rows.
constexpr int kFinished = static_cast<int>(Experiment::State::kFinished);

/// The "conf" column is a MessagePack array of [level, puzzle id] pairs.
std::optional<LevelPuzzles> decodeConf(const Cursor& row, int column) {
    int size = 0;
    const auto* bytes = static_cast<const std::uint8_t*>(row.getBlob(column, size));
    const auto conf = tryParseMsgPack({bytes, static_cast<std::size_t>(size)});
    const auto pairs = conf ? tryGet<std::vector<std::vector<int>>>(*conf) : std::nullopt;
    if (!pairs) return std::nullopt;
    LevelPuzzles puzzles;
    // [[12, 501], [15, 502]] puts puzzle 501 on level 12 and 502 on level 15. One entry of another
    // length, such as [12], rejects the whole column, not just that entry. If a level occurs
    // twice, the later pair wins.
    for (const std::vector<int>& pair : *pairs) {
        if (pair.size() != 2) return std::nullopt;
        puzzles[pair[0]] = pair[1];
    }
    return puzzles;
}

/// Null for a damaged row.
RefPtr<Experiment> readExperiment(const Cursor& row) {
    // Column numbers here follow the SELECT list in queryOngoingExperiment; a change to its order
    // has to be made in both places.
    auto puzzles = decodeConf(row, 5);
    // A negative state would pass the query's "state < 3" yet match no enumerator, so it counts as
    // damage.
    if (!puzzles || row.getInt(6) < 0) return nullptr;
    auto experiment = makeRef<Experiment>();
    experiment->id = row.getInt(0);
    experiment->name = row.getString(1);
    experiment->start = row.getInt(2);
    experiment->end = row.getInt(3);
    experiment->groupName = row.getString(4);
    experiment->levelPuzzles = std::move(*puzzles);
    experiment->state = static_cast<Experiment::State>(row.getInt(6));
    return experiment;
}

}  // namespace

ExperimentDB* ExperimentDB::shared() {
    static Immortal<ExperimentDB> instance;
    return instance.get();
}

ExperimentDB::ExperimentDB() : BaseDbHelper(1) {
    // Called from this constructor rather than the base's, because a virtual call made while the
    // base is under construction would not reach this class's createTables.
    open(kFileName);
}

void ExperimentDB::createTables() {
    execSql(
        "CREATE TABLE IF NOT EXISTS experiments (id INTEGER NOT NULL PRIMARY KEY,name TEXT,start INTEGER NOT NULL,"
        "end INTEGER NOT NULL,groupName TEXT NOT NULL,conf BLOB,state INTEGER NOT NULL DEFAULT 0);");
    execSql("CREATE TABLE IF NOT EXISTS apply_list (idx INTEGER NOT NULL PRIMARY KEY,puzzle_id INTEGER NOT NULL);");
    execSql("CREATE TABLE IF NOT EXISTS puzzles (id INTEGER NOT NULL PRIMARY KEY,data BLOB);");
    execSql("CREATE TABLE IF NOT EXISTS prefs (k TEXT NOT NULL PRIMARY KEY,v INTEGER NOT NULL DEFAULT 0);");
}

void ExperimentDB::insertExperiment(const Experiment& experiment) {
    // A plain INSERT: an id that is already stored is rejected by the primary key, so the existing
    // row keeps its state.
    execSql("INSERT INTO experiments (id, name, start, end, groupName, conf, state) VALUES (?,?,?,?,?,?,?)",
            experiment.id, experiment.name, experiment.start, experiment.end, experiment.groupName,
            toMsgPack(experiment.levelPuzzles), static_cast<int>(experiment.state));
}

void ExperimentDB::queryOngoingExperiment(Experiments& out) {
    // Ids are gathered first and deleted after the loop, when the cursor is out of scope, so the
    // table does not change while the query still steps through it.
    std::vector<int> damaged;
    for (Cursor row =
             query("SELECT id, name, start, end, groupName, conf, state  FROM experiments WHERE state < ?", kFinished);
         row.next();) {
        if (auto experiment = readExperiment(row)) {
            out.push_back(std::move(experiment));
        } else {
            damaged.push_back(row.getInt(0));
        }
    }
    for (const int id : damaged) {
        log::error("Skipped the damaged experiment %d", id);
        execSql("DELETE FROM experiments WHERE id=?", id);
    }
}

bool ExperimentDB::updateExperimentState(const Experiment& experiment) {
    return execSql("UPDATE experiments SET state=? WHERE id=?", static_cast<int>(experiment.state), experiment.id);
}

bool ExperimentDB::isExperimentFinished(int id) {
    // An unknown id reads as 0, which is kNew, and so counts as not finished.
    return queryInt("SELECT state FROM experiments WHERE id=?", id) >= kFinished;
}

void ExperimentDB::insertApplyList(const LevelPuzzles& entries) {
    // With no entries the statement would end at VALUES, which is not valid SQL.
    if (entries.empty()) return;
    std::string sql = "INSERT OR REPLACE INTO apply_list(idx, puzzle_id) VALUES";
    // Levels 7 and 9 give "(7, 501),(9, 502),", and the last comma is then dropped. Only integers
    // are written into the text, so nothing needs quoting. A level already listed gets the new
    // puzzle.
    for (const auto& [level, puzzleId] : entries) sql += format("(%d, %d),", level, puzzleId);
    sql.pop_back();
    execSql(sql);
}

void ExperimentDB::queryApplyList(int firstLevel, LevelPuzzles& out) {
    for (Cursor row = query("SELECT idx, puzzle_id FROM apply_list WHERE idx>=?", firstLevel); row.next();) {
        out[row.getInt(0)] = row.getInt(1);
    }
}

int ExperimentDB::queryAppliedPuzzleId(int level) {
    return queryInt("SELECT puzzle_id FROM apply_list WHERE idx=?", level);
}

bool ExperimentDB::insertPuzzle(int puzzleId, const DataRef* data) {
    return execSql("INSERT INTO puzzles(id, data) VALUES(?, ?)", puzzleId, data);
}

bool ExperimentDB::isPuzzleCached(int puzzleId) {
    return queryInt("SELECT COUNT(1) FROM puzzles WHERE id=?", puzzleId) > 0;
}

bool ExperimentDB::isPuzzleCached(const std::vector<int>& puzzleIds) {
    // Duplicates have to go before the counts are compared: for 5, 5, 8 the query finds at most
    // two rows, which would never equal three.
    const std::set<int> ids(puzzleIds.begin(), puzzleIds.end());
    if (ids.empty()) return true;
    return queryInt("SELECT COUNT(1) FROM puzzles WHERE id IN (" + orrin::join(ids.begin(), ids.end(), ",") + ")") ==
           std::ssize(ids);
}

DataRef* ExperimentDB::queryPuzzleData(int puzzleId) {
    Cursor row = query("SELECT data FROM puzzles WHERE id=?", puzzleId);
    if (!row.next()) return nullptr;
    int size = 0;
    const void* bytes = row.getBlob(0, size);
    // The blob's memory belongs to the row and does not outlast the cursor, so the caller gets a
    // copy.
    return DataRef::copy(bytes, size);
}

bool ExperimentDB::removePuzzle(int puzzleId) {
    return execSql("DELETE FROM puzzles WHERE id=?", puzzleId);
}

// TOTAL yields 0.0 for an empty table, where SUM would yield NULL, and adds in floating point.
// Three puzzles of 1,000,000,000 bytes come to 3,000,000,000, which MIN lowers to 2,147,483,647,
// the largest int.
int ExperimentDB::storedPuzzleBytes() {
    // Capped, for a file from a version of the game that kept puzzles of any size.
    return queryInt("SELECT CAST(MIN(TOTAL(LENGTH(data)), 2147483647) AS INTEGER) FROM puzzles");
}

int ExperimentDB::removePuzzlesLongerThan(int maxBytes) {
    // Counted first, both for the answer and to spare the usual call a VACUUM, which rewrites the
    // whole file. A puzzle of exactly maxBytes stays.
    const int count = queryInt("SELECT COUNT(1) FROM puzzles WHERE LENGTH(data) > ?", maxBytes);
    if (count == 0) return 0;
    execSql("DELETE FROM puzzles WHERE LENGTH(data) > ?", maxBytes);
    // Deleted rows leave their pages in the file for later rows; these were far larger than any row to come.
    execSql("VACUUM");
    return count;
}

int ExperimentDB::queryPrefs(const std::string& key) {
    return queryInt("SELECT v FROM prefs WHERE k=?", key);
}

void ExperimentDB::updatePrefs(const std::string& key, int value) {
    execSql("INSERT OR REPLACE INTO prefs(k, v) VALUES (?, ?)", key, value);
}
