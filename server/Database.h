#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/io/JsonFwd.h"

struct sqlite3;

namespace server {

/// Thrown when a write would take the file past its bound, or the disk has no room; the statement is undone, and the
/// transaction may be too.
struct DatabaseFull : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The server's SQLite file. Arguments are bound to the "?"s in order; any failure throws `std::runtime_error`.
/// Foreign keys are enforced, so a table that says `REFERENCES accounts ON DELETE CASCADE` forgets a deleted player.
class Database {
public:
    using Args = std::initializer_list<std::variant<std::int64_t, std::string>>;

    /// A damaged file is set aside, with ".damaged" after its name, for an empty one.
    explicit Database(const std::string& path);

    /// From now on the file grows to `maxBytes` at most, or stays as large as it has grown already; a write past that
    /// throws `DatabaseFull`.
    void limitSize(std::int64_t maxBytes);

    /// Runs any number of statements without arguments.
    void execScript(const std::string& sql);
    /// Answers how many rows the statement changed.
    int exec(const std::string& sql, Args args = {});

    /// An array with an object for each row, keyed by column name.
    engine::Json query(const std::string& sql, Args args = {});
    /// The first column of the first row; nothing without a row or for NULL.
    std::optional<std::int64_t> queryInt(const std::string& sql, Args args = {});
    std::optional<std::string> queryText(const std::string& sql, Args args = {});

    std::int64_t lastInsertId() const;
    /// Between a BEGIN and its COMMIT or ROLLBACK, unless a full disk has rolled it back already.
    bool inTransaction() const;

    /// Adds a column to a table of an older file; `definition` is its name and type, as ALTER TABLE takes them. True
    /// when it was not there.
    bool addColumnUnlessThere(const std::string& table, const std::string& definition);

private:
    class Statement;

    void connect(const std::string& path);
    bool isDamaged();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _db;
};

}  // namespace server
