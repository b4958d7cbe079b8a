#include "server/Identities.h"

#include "server/Accounts.h"
#include "server/Database.h"

namespace server {

Identities::Identities(Database& db) : _db(db) {
    _db.execScript(R"(
        CREATE TABLE IF NOT EXISTS identities (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            digest TEXT NOT NULL UNIQUE);
        CREATE TABLE IF NOT EXISTS bindings (
            account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
            identity INTEGER NOT NULL REFERENCES identities ON DELETE CASCADE))");
}

void Identities::bind(std::int64_t accountId, const std::string& service, const std::string& subject) {
    // A subject may be a credential, so only its digest is kept.
    const std::string digest = digestOf(service + "/" + subject);
    _db.exec("INSERT OR IGNORE INTO identities (digest) VALUES (?)", {digest});
    _db.exec("INSERT OR REPLACE INTO bindings SELECT ?, id FROM identities WHERE digest = ?", {accountId, digest});
}

std::optional<std::int64_t> Identities::of(std::int64_t accountId) const {
    return _db.queryInt("SELECT identity FROM bindings WHERE account = ?", {accountId});
}

void Identities::forget(std::int64_t accountId) {
    if (const auto identity = of(accountId)) _db.exec("DELETE FROM identities WHERE id = ?", {*identity});
}

}  // namespace server
