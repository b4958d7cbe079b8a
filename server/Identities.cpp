/*
 * Links accounts to sign-in identities through two tables: one holds a digest for each identity,
 * the other binds an account to one of them. Foreign keys do the tidying: a deleted account loses
 * its binding, while the identity stays.
 */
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
    // Those of a file of before were made by no account, and count towards all.
    _db.addColumnUnlessThere("identities", "creator INTEGER");
    // This has to follow the line above, as an older file has no such column until then.
    _db.execScript("CREATE INDEX IF NOT EXISTS identities_by_creator ON identities (creator)");
}

namespace {

/// A subject may be a credential, so only its digest is kept.
std::string digestOf(const std::string& service, const std::string& subject) {
    // The slash keeps pairs apart, as long as no service has one in its name: "ab" with "c" and
    // "a" with "bc" would otherwise share a digest.
    return server::digestOf(service + "/" + subject);
}

}  // namespace

void Identities::bind(std::int64_t accountId, const std::string& service, const std::string& subject) {
    const std::string digest = digestOf(service, subject);
    // A known digest is left as it is, and so keeps its first creator.
    _db.exec("INSERT OR IGNORE INTO identities (digest, creator) VALUES (?, ?)", {digest, accountId});
    // The id is looked up by digest, because an ignored insert does not set the last inserted id.
    _db.exec("INSERT OR REPLACE INTO bindings SELECT ?, id FROM identities WHERE digest = ?", {accountId, digest});
}

bool Identities::isKnown(const std::string& service, const std::string& subject) const {
    return _db.queryInt("SELECT 1 FROM identities WHERE digest = ?", {digestOf(service, subject)}).has_value();
}

std::int64_t Identities::countMadeBy(std::int64_t accountId) const {
    return _db.queryInt("SELECT COUNT(*) FROM identities WHERE creator = ?", {accountId}).value_or(0);
}

std::int64_t Identities::count() const {
    return _db.queryInt("SELECT COUNT(*) FROM identities").value_or(0);
}

std::optional<std::int64_t> Identities::of(std::int64_t accountId) const {
    return _db.queryInt("SELECT identity FROM bindings WHERE account = ?", {accountId});
}

void Identities::forget(std::int64_t accountId) {
    // This also unbinds every other account that shares the identity.
    if (const auto identity = of(accountId)) _db.exec("DELETE FROM identities WHERE id = ?", {*identity});
}

}  // namespace server
