/*
 * Steps through a prepared statement and reads its columns; the statement is owned, so it is
 * finalized with the cursor. A row must be reached with `next` before its columns are read.
 */
#include "Velko/Classes/data/Cursor.h"

#include <sqlite3.h>

namespace orrin {

Cursor::Cursor(sqlite3_stmt* statement) : _statement(statement, sqlite3_finalize) {}

bool Cursor::next() {
    return isValid() && sqlite3_step(_statement.get()) == SQLITE_ROW;
}

int Cursor::getInt(int column) const {
    return isValid() ? sqlite3_column_int(_statement.get(), column) : 0;
}

int64_t Cursor::getInt64(int column) const {
    return isValid() ? sqlite3_column_int64(_statement.get(), column) : 0;
}

std::string Cursor::getString(int column) const {
    if (isNullText(column)) return {};
    // The text is fetched before its length, as the fetch may convert the value and so change its
    // byte count.
    const unsigned char* text = sqlite3_column_text(_statement.get(), column);
    return {text, text + sqlite3_column_bytes(_statement.get(), column)};
}

bool Cursor::isNullText(int column) const {
    return !isValid() || sqlite3_column_type(_statement.get(), column) == SQLITE_NULL;
}

const void* Cursor::getBlob(int column, int& size) const {
    // `size` keeps the caller's value here.
    if (!isValid()) return nullptr;
    const void* bytes = sqlite3_column_blob(_statement.get(), column);
    size = sqlite3_column_bytes(_statement.get(), column);
    return bytes;
}

int Cursor::getCount() const {
    return sqlite3_column_count(_statement.get());
}

}  // namespace orrin
