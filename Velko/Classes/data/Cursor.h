#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct sqlite3_stmt;

namespace orrin {

/// The rows of one query. Columns count from 0. A cursor whose query could not be run has no rows, and its getters
/// answer zero or empty.
class Cursor {
public:
    /// Takes the statement over; it may be null.
    explicit Cursor(sqlite3_stmt* statement);

    bool isValid() const { return _statement != nullptr; }

    /// Steps to the next row; false at the end and on an error.
    bool next();

    /// Cut to 32 bits, as SQLite does: a larger value reads as another number.
    int getInt(int column) const;
    /// The whole stored integer.
    int64_t getInt64(int column) const;
    std::string getString(int column) const;
    bool isNullText(int column) const;
    /// Valid until the next step. Null for an empty blob.
    const void* getBlob(int column, int& size) const;
    /// The number of columns.
    int getCount() const;

private:
    friend class BaseDbHelper;

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
};

}  // namespace orrin
