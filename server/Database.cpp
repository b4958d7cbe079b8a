#include "server/Database.h"

#include <sqlite3.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

using engine::Json;

namespace server {
namespace {

// How long a statement waits for another connection's lock before it fails.
constexpr int kBusyMilliseconds = 5000;
/// What the write-ahead log keeps on the disk between checkpoints; a large request may make it grow for a moment.
constexpr std::int64_t kLogBytesKept = 4 << 20;

void check(sqlite3* db, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // SQLite describes only the latest failure on the connection, so the message is taken at once.
    const std::string message = std::string("database: ") + sqlite3_errmsg(db);
    if (result == SQLITE_FULL) throw DatabaseFull(message);
    throw std::runtime_error(message);
}

}  // namespace

class Database::Statement {
public:
    /// The arguments have to outlive the statement.
    Statement(sqlite3* db, const std::string& sql, Args args) : _db(db) {
        sqlite3_stmt* statement = nullptr;
        // Only the first statement in `sql` is compiled and anything after it is ignored; several
        // need `execScript`.
        check(db, sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr));
        _statement.reset(statement);
        int position = 0;
        for (const auto& arg : args) {
            const auto* text = std::get_if<std::string>(&arg);
            // Positions count from 1. SQLITE_STATIC makes SQLite keep the pointer instead of a
            // copy; the caller's argument list lives until its whole expression ends, which is
            // long enough.
            check(db, text ? sqlite3_bind_text64(statement, ++position, text->data(), text->size(), SQLITE_STATIC,
                                                 SQLITE_UTF8)
                           : sqlite3_bind_int64(statement, ++position, std::get<std::int64_t>(arg)));
        }
    }

    // True when there is a row to read, false at the end. A write without a result is complete
    // after one step.
    bool step() {
        const int result = sqlite3_step(_statement.get());
        check(_db, result);
        return result == SQLITE_ROW;
    }

    Json value(int column) const {
        sqlite3_stmt* statement = _statement.get();
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_NULL: return nullptr;
            case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
            case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
            default: {
                // The text has to be fetched before its length, since fetching may convert the
                // value and change its size. Blobs come this way too.
                const unsigned char* text = sqlite3_column_text(statement, column);
                return std::string(text, text + sqlite3_column_bytes(statement, column));
            }
        }
    }

    Json row() const {
        Json row = Json::object();
        for (int column = 0; column < sqlite3_column_count(_statement.get()); ++column) {
            // Columns of the same name overwrite each other, so a join has to give them aliases.
            row[sqlite3_column_name(_statement.get(), column)] = value(column);
        }
        return row;
    }

    template <class T>
    std::optional<T> firstValue() {
        return step() ? engine::tryGet<T>(value(0)) : std::nullopt;
    }

private:
    sqlite3* _db;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement{nullptr, sqlite3_finalize};
};

Database::Database(const std::string& path) : _db(nullptr, sqlite3_close) {
    connect(path);
    if (isDamaged()) {
        engine::log::error("%s is damaged; starting afresh", path.c_str());
        // The connection is closed before the rename, so that nothing holds the old file when
        // `connect` creates a new one at `path`.
        _db.reset();
        engine::files::rename(path, path + ".damaged");
        connect(path);
    }
    // Only a new file changes its mode, and that has nothing to lose yet, so the launch does not wait for the disk.
    execScript("PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL;");
    // SQLite sets foreign keys for each connection, and the cascades in `bindings` depend on them.
    execScript("PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON; PRAGMA journal_size_limit = " +
               std::to_string(kLogBytesKept));
}

void Database::limitSize(std::int64_t maxBytes) {
    // The bound holds for this connection only. SQLite keeps a file that is larger already at its size.
    const std::int64_t pageBytes = queryInt("PRAGMA page_size").value_or(4096);
    // The division rounds down to whole pages: with pages of 4096 bytes, 10000 bytes allow 2
    // pages, or 8192 bytes.
    execScript("PRAGMA max_page_count = " + std::to_string(maxBytes / pageBytes));
}

void Database::connect(const std::string& path) {
    sqlite3* db = nullptr;
    const int result = sqlite3_open(path.c_str(), &db);
    // SQLite usually gives a handle even when opening fails. It is owned before the check, so that
    // it is closed when that throws.
    _db.reset(db);
    check(db, result);
    sqlite3_busy_timeout(db, kBusyMilliseconds);
}

bool Database::isDamaged() {
    try {
        return queryText("PRAGMA quick_check(1)") != "ok";
    } catch (const std::runtime_error&) {
        // A file that is no database makes the query itself fail. Other errors, such as a lock, do
        // not count as damage, or a sound file would be set aside.
        const int error = sqlite3_errcode(_db.get());
        return error == SQLITE_CORRUPT || error == SQLITE_NOTADB;
    }
}

void Database::execScript(const std::string& sql) {
    check(_db.get(), sqlite3_exec(_db.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

int Database::exec(const std::string& sql, Args args) {
    Statement(_db.get(), sql, args).step();
    // Rows deleted by a cascade are not counted.
    return sqlite3_changes(_db.get());
}

Json Database::query(const std::string& sql, Args args) {
    Json rows = Json::array();
    for (Statement statement(_db.get(), sql, args); statement.step();) rows.push_back(statement.row());
    return rows;
}

std::optional<std::int64_t> Database::queryInt(const std::string& sql, Args args) {
    return Statement(_db.get(), sql, args).firstValue<std::int64_t>();
}

std::optional<std::string> Database::queryText(const std::string& sql, Args args) {
    return Statement(_db.get(), sql, args).firstValue<std::string>();
}

std::int64_t Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(_db.get());
}

bool Database::inTransaction() const {
    return sqlite3_get_autocommit(_db.get()) == 0;
}

bool Database::addColumnUnlessThere(const std::string& table, const std::string& definition) {
    // "creator INTEGER" gives "creator". Names cannot be bound in ALTER TABLE, so both arguments
    // become part of the SQL and must come from the program itself.
    const std::string column = definition.substr(0, definition.find(' '));
    if (queryInt("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", {table, column})) return false;
    execScript("ALTER TABLE " + table + " ADD COLUMN " + definition);
    return true;
}

}  // namespace server
