#include "Velko/Classes/data/BaseDbHelper.h"

#include <sqlite3.h>

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/data/Checkpointer.h"
#include "Velko/Classes/data/DataRef.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Room.h"

using namespace engine;

namespace orrin {
namespace {

/// A file that is only busy, or lies on a failing disk, is not.
bool isDamaged(sqlite3* db) {
    const auto onVerdict = [](void*, int, char** row, char**) { return std::string_view(row[0]) == "ok" ? 0 : 1; };
    const int result = sqlite3_exec(db, "PRAGMA integrity_check(1)", onVerdict, nullptr, nullptr);
    return result == SQLITE_ABORT || BaseDbHelper::meansDamage(db, result);
}

}  // namespace

bool BaseDbHelper::meansDamage(sqlite3* db, int result) {
    // SQLite tells a schema format above the four it knows only by this message, under a plain error: no file of
    // ours has one, so its header was overwritten.
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB ||
           (result == SQLITE_ERROR && std::string_view(sqlite3_errmsg(db)) == "unsupported file format");
}

BaseDbHelper::~BaseDbHelper() {
    sqlite3_close_v2(_db);
}

void BaseDbHelper::open(const std::string& name) {
    const std::string path = files::getWritablePath() + name;
    const std::string wreck = path + ".damaged";
    _path = path;
    // SQLite makes a file that is missing or empty anew.
    const bool created = files::size(path) <= 0;
    if (!connect(path)) return;

    // A damaged file would refuse every write from now on, so a new one takes its place.
    const bool replaced = isDamaged(_db) && files::rename(path, wreck);
    if (replaced) {
        log::error("%s is damaged; keeping what can be read of it", name.c_str());
        reportError("open", std::to_string(SQLITE_CORRUPT));
        sqlite3_close_v2(_db);
        if (!connect(path)) return;
    }
    // Only after the damage check, as it rewrites the file's header.
    _checkpointer = Checkpointer::attach(_db, path, created || replaced);

    transaction([this] {
        const int stored = getVersion();
        if (stored == 0) {
            createTables();
        } else {
            updateTables(stored);
        }
        if (stored != _version) setVersion(_version);
    });
    if (replaced) salvage(wreck);
    if (created || replaced) Checkpointer::flushCreated(_db, path);
}

bool BaseDbHelper::connect(const std::string& path) {
    const int result = sqlite3_open(path.c_str(), &_db);
    if (result == SQLITE_OK) return true;
    log::error("failed to open db");
    reportError("open", std::to_string(result));
    return false;
}

void BaseDbHelper::salvage(const std::string& path) {
    std::vector<std::string> tables;
    for (Cursor row = query("SELECT name FROM sqlite_master WHERE type = 'table'"); row.next();) {
        tables.push_back(row.getString(0));
    }

    // Only with a writable schema does SQLite read a file that is shorter than its header says.
    execSql("PRAGMA writable_schema = ON");
    // Quietly: a file whose header SQLite cannot read at all has nothing to give, and the line above told of it.
    char* attach = sqlite3_mprintf("ATTACH %Q AS damaged", path.c_str());
    const bool attached = sqlite3_exec(_db, attach, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_free(attach);
    if (attached) {
        // Without a WHERE, the table's index would be copied as it is, with any damage that it has.
        for (const std::string& table : tables) {
            execSql("INSERT OR REPLACE INTO main." + table + " SELECT * FROM damaged." + table + " WHERE 1");
        }
        execSql("DETACH damaged");
    }
    execSql("PRAGMA writable_schema = OFF");
}

int BaseDbHelper::getVersion() {
    return queryInt("PRAGMA user_version;");
}

void BaseDbHelper::setVersion(int version) {
    execSql(format("PRAGMA user_version = %d;", version));
}

bool BaseDbHelper::execSqlWithValues(const std::string& sql, const Values& values) {
    Cursor cursor = prepare(sql);
    if (!cursor.isValid()) return false;
    int position = 1;
    const auto bindNext = [&](const auto& value) { return bindArg(cursor._statement.get(), position++, value); };
    for (const auto& value : values) {
        if (!std::visit(bindNext, value)) return false;
    }
    return run(std::move(cursor));
}

bool BaseDbHelper::transaction(const std::function<void()>& work) {
    const unsigned failuresBefore = _failures;
    const bool outermost = !_db || sqlite3_get_autocommit(_db);
    const sqlite3_int64 changesBefore = _db ? sqlite3_total_changes64(_db) : 0;
    const bool begun = execSql("SAVEPOINT work");
    ++_transactions;
    work();
    --_transactions;
    if (!begun) return false;
    // Commits wait in memory until the outermost one ends; what an inner one kept is written out now, uncommitted, so
    // that a disk without room for it refuses it here, before the caller goes on to what depends on it.
    if (!outermost && _failures == failuresBefore) writeOutPages();
    if (_failures == failuresBefore && execSql("RELEASE work")) {
        if (outermost && sqlite3_total_changes64(_db) != changesBefore) engine::room::written(_path);
        return true;
    }
    // Unchecked, because some failures have rolled everything back already.
    sqlite3_exec(_db, outermost ? "ROLLBACK" : "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
    return false;
}

void BaseDbHelper::writeOutPages() {
    if (sqlite3_db_cacheflush(_db) == SQLITE_OK) return;
    log::error("[DB] cannot write out: %s", sqlite3_errmsg(_db));
    noteRefusal();
    reportError("exeSql", sqlite3_errmsg(_db));
}

void BaseDbHelper::noteRefusal() {
    const int error = sqlite3_extended_errcode(_db);
    const bool noRoom = error == SQLITE_FULL ||
                        ((error & 0xff) == SQLITE_IOERR && engine::room::meansNoRoom(sqlite3_system_errno(_db)));
    if (noRoom) engine::room::refused(_path);
}

void BaseDbHelper::reportError(const std::string& type, const std::string& error) {
    ++_failures;
    Stats::onEvent("Db_error", {{"type", type}, {"err", error}});
}

Cursor BaseDbHelper::prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        log::error("[DB] prepare failed: %s", sqlite3_errmsg(_db));
        log::error("[DB] sql: %s", sql.c_str());
        // Reading the schema needs the file's index beside it, which a full disk may refuse to make.
        noteRefusal();
        reportError("prepare", sqlite3_errmsg(_db));
    }
    return Cursor(statement);
}

bool BaseDbHelper::run(Cursor cursor) {
    if (!cursor.isValid()) return false;
    // A failure can roll the whole transaction back, or it never began; a statement run now would be committed on its
    // own, so the file would hold it without what came before it.
    if (_transactions > 0 && sqlite3_get_autocommit(_db)) {
        log::error("[DB] exeSql refused: its transaction has ended");
        reportError("exeSql", "its transaction has ended");
        return false;
    }
    const sqlite3_int64 changesBefore = sqlite3_total_changes64(_db);
    cursor.next();
    // Resetting commits a statement that still has rows to give, and repeats the error of one that failed.
    if (sqlite3_reset(cursor._statement.get()) == SQLITE_OK) {
        // A change outside a transaction is committed as it runs; one inside waits for the transaction's end.
        if (sqlite3_get_autocommit(_db) && sqlite3_total_changes64(_db) != changesBefore) engine::room::written(_path);
        return true;
    }
    log::error("[DB] exeSql failed: %s", sqlite3_errmsg(_db));
    noteRefusal();
    reportError("exeSql", sqlite3_errmsg(_db));
    return false;
}

bool BaseDbHelper::bindArg(sqlite3_stmt* statement, int position, int value) {
    return checkBind(sqlite3_bind_int(statement, position, value), position, "bindInt");
}

bool BaseDbHelper::bindArg(sqlite3_stmt* statement, int position, std::string_view text) {
    const char* first = text.empty() ? "" : text.data();  // A null pointer would bind NULL.
    return checkBind(sqlite3_bind_text64(statement, position, first, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
                     position, "bindText");
}

bool BaseDbHelper::bindArg(sqlite3_stmt* statement, int position, const Bytes& bytes) {
    const int result = bytes.empty()
                           ? sqlite3_bind_zeroblob(statement, position, 0)
                           : sqlite3_bind_blob64(statement, position, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    return checkBind(result, position, "bindBlob");
}

bool BaseDbHelper::bindArg(sqlite3_stmt* statement, int position, const DataRef* buffer) {
    return bindArg(statement, position, buffer->data);
}

bool BaseDbHelper::checkBind(int result, int position, const char* type) {
    if (result == SQLITE_OK) return true;
    log::error("bind %d arg failed: %s", position, sqlite3_errmsg(_db));
    reportError(type, sqlite3_errmsg(_db));
    return false;
}

}  // namespace orrin
