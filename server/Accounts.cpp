/*
 * Registers accounts and finds them again by a random token. `add` stores the token's digest and
 * hands out the token itself; `findByToken` digests what it is given and looks for an equal
 * digest. That works because the digest depends on the token alone.
 */
#include "server/Accounts.h"

#include <array>
#include <stdexcept>

#include "engine/io/CryptoLibrary.h"
#include "engine/io/Digest.h"
#include "server/Database.h"

namespace server {

std::string digestOf(const std::string& token) {
    // Without the library every token would have the same digest, and so open every account.
    const engine::CryptoLibrary* crypto = engine::CryptoLibrary::get();
    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest{};
    if (!crypto || !crypto->sha256(engine::asBytes(token).data(), token.size(), digest.data())) {
        throw std::runtime_error("no digests to be had");
    }
    return engine::toHex(digest);
}

std::string randomToken() {
    const engine::CryptoLibrary* crypto = engine::CryptoLibrary::get();
    std::array<std::uint8_t, 16> bytes{};
    if (!crypto || crypto->randBytes(bytes.data(), bytes.size()) != 1) {
        throw std::runtime_error("no random numbers to be had");
    }
    return engine::toHex(bytes);
}

Accounts::Accounts(Database& db) : _db(db) {
    // AUTOINCREMENT matters: without it SQLite may reuse the highest id once its row is deleted.
    // UNIQUE also provides the index that `findByToken` searches.
    _db.execScript(R"(CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        token_digest TEXT NOT NULL UNIQUE,
        device TEXT NOT NULL,
        created_at INTEGER NOT NULL))");
}

Accounts::Registration Accounts::add(const std::string& device, std::time_t now) {
    const std::string token = randomToken();
    _db.exec("INSERT INTO accounts (token_digest, device, created_at) VALUES (?, ?, ?)",
             {digestOf(token), device, now});
    // The id has to be read before anything else is inserted through this connection.
    return {_db.lastInsertId(), token};
}

std::optional<std::int64_t> Accounts::findByToken(const std::string& token) const {
    return _db.queryInt("SELECT id FROM accounts WHERE token_digest = ?", {digestOf(token)});
}

std::int64_t Accounts::count() const {
    return _db.queryInt("SELECT COUNT(*) FROM accounts").value_or(0);
}

void Accounts::remove(std::int64_t id) {
    // An unknown id changes nothing. The account's row in `bindings` goes too, by its foreign key.
    _db.exec("DELETE FROM accounts WHERE id = ?", {id});
}

}  // namespace server
