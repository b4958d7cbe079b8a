#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Velko/Classes/data/Cursor.h"
#include "engine/io/Bytes.h"

struct sqlite3;

namespace orrin {

class Checkpointer;
class DataRef;

/// Base of every local SQLite database. A subclass calls `open` from its constructor.
///
/// A call runs one statement, with its arguments (int, text, `engine::Bytes` or `DataRef*`) bound to the "?"s in order.
/// Failures are logged and reported as the analytics event "Db_error", never thrown. Main thread only.
class BaseDbHelper {
public:
    using Values = std::vector<std::variant<int, std::string>>;

    explicit BaseDbHelper(int version) : _version(version) {}
    BaseDbHelper(const BaseDbHelper&) = delete;
    BaseDbHelper& operator=(const BaseDbHelper&) = delete;
    virtual ~BaseDbHelper();

    /// Opens `name` in the writable folder and brings its schema to this version, wholly or not at all. A damaged
    /// file is set aside as `name` + ".damaged", and the new one starts with those of its tables that can be read.
    void open(const std::string& name);
    /// Whether `result`, with the message that `db` holds, says that the file itself is damaged, rather than busy, on a
    /// failing disk, or without room: also a header that names no format that SQLite writes.
    static bool meansDamage(sqlite3* db, int result);

    int getVersion();
    void setVersion(int version);

    template <class... Args>
    bool execSql(const std::string& sql, const Args&... args) {
        return run(query(sql, args...));
    }

    /// For a statement whose number of arguments is known only at run time.
    bool execSqlWithValues(const std::string& sql, const Values& values);

    template <class... Args>
    Cursor query(const std::string& sql, const Args&... args) {
        Cursor cursor = prepare(sql);
        [[maybe_unused]] int position = 1;
        const bool bound = cursor.isValid() && (... && bindArg(cursor._statement.get(), position++, args));
        return bound ? std::move(cursor) : Cursor(nullptr);
    }

    /// The first column of the first row; 0 when there is none.
    template <class... Args>
    int queryInt(const std::string& sql, const Args&... args) {
        Cursor cursor = query(sql, args...);
        return cursor.next() ? cursor.getInt(0) : 0;
    }

    /// Keeps what `work` wrote only when none of its statements failed, and answers whether it did. May be nested; an
    /// inner one is kept only once the disk has taken what it wrote, though that is committed with the outermost.
    /// `work` runs even when the database cannot be used, as it may also change what is held in memory.
    bool transaction(const std::function<void()>& work);

protected:
    /// For a new database.
    virtual void createTables() = 0;
    /// For every other one, also when `storedVersion` is this version or a later one.
    virtual void updateTables(int storedVersion) = 0;

    void reportError(const std::string& type, const std::string& error);

private:
    bool connect(const std::string& path);
    void salvage(const std::string& path);
    void writeOutPages();
    /// After a failure: tells engine::room when the disk refused the write for lack of room.
    void noteRefusal();

    Cursor prepare(const std::string& sql);
    bool run(Cursor cursor);

    bool bindArg(sqlite3_stmt* statement, int position, int value);
    bool bindArg(sqlite3_stmt* statement, int position, std::string_view text);
    bool bindArg(sqlite3_stmt* statement, int position, const engine::Bytes& bytes);
    bool bindArg(sqlite3_stmt* statement, int position, const DataRef* buffer);
    bool checkBind(int result, int position, const char* type);

    const int _version;
    std::string _path;  ///< Empty until `open`.
    sqlite3* _db = nullptr;
    std::shared_ptr<Checkpointer> _checkpointer;  ///< Null where the file keeps no log of its commits.
    unsigned _failures = 0;
    /// The transactions whose work runs now, begun or not.
    int _transactions = 0;
};

}  // namespace orrin
