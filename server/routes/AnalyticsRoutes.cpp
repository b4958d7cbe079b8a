#include "engine/io/Json.h"
#include "server/Backend.h"
#include "server/Router.h"
#include "server/routes/AccountBounds.h"
#include "server/routes/Routes.h"

using namespace engine;
using namespace server::accounts;

namespace server {
namespace {

/// Which events `keepNewest` weighs, in order of their ids, with their sizes from the index, so that the events' own
/// pages are not read. "?1" is the account.
struct Scope {
    const char* index;
    const char* where;
};
constexpr Scope kOneAccount{"events_by_account", "account = ?1"};
constexpr Scope kAll{"events_in_order", "?1 = 0"};

/// Drops the oldest events of the scope until the newest `count` and `bytes` are left.
void keepNewest(Database& db, const Scope& scope, std::int64_t account, std::int64_t count, std::int64_t bytes) {
    const std::string events = std::string("FROM events INDEXED BY ") + scope.index + " WHERE " + scope.where;
    db.exec("DELETE FROM events WHERE id IN (SELECT id " + events + " ORDER BY id DESC LIMIT -1 OFFSET ?2)",
            {account, count});
    // The newest event that the ones after it and itself take past the bound goes, and all before it.
    db.exec("DELETE FROM events WHERE " + std::string(scope.where) +
                " AND id <= (SELECT MAX(id) FROM (SELECT id, SUM(bytes) OVER (ORDER BY id DESC) AS newer " + events +
                ") WHERE newer > ?2)",
            {account, bytes});
}

Response storeBatch(Database& db, const Request& request) {
    requireSize(request.body, kMaxBatchBytes);
    const Json batch = request.json();
    const std::string uuid = opt(batch, "uuid", "");
    require(!uuid.empty() && member(batch, "events").is_array(), "expected uuid and events");

    // The game sends a batch again when it never heard the answer.
    if (db.queryInt("SELECT 1 FROM events WHERE batch = ? AND account = ?", {uuid, request.accountId})) return {};

    for (const Json& event : optArray(batch, "events")) {
        const std::string name = opt(event, "eventType", "");
        const std::string params = dumpJson(member(event, "params"));
        const std::string version = opt(event, "cliVer", "");
        const std::size_t bytes = name.size() + params.size() + version.size();
        requireWithin(bytes <= kMaxEventBytes, kTooLarge, "an event is too large");
        db.exec(
            "INSERT INTO events (account, batch, name, params, client_version, created_at, bytes) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)",
            {request.accountId, uuid, name, params, version, opt<std::int64_t>(event, "createdAt"),
             static_cast<std::int64_t>(bytes)});
    }
    keepNewest(db, kOneAccount, request.accountId, kEventsPerAccount, kEventBytesPerAccount);
    keepNewest(db, kAll, 0, kEventsInAll, kEventBytesInAll);
    return {};
}

}  // namespace

void addAnalyticsRoutes(Router& router, Backend& backend) {
    backend.db.execScript(R"(
        CREATE TABLE IF NOT EXISTS events (
            id INTEGER PRIMARY KEY,
            account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
            batch TEXT NOT NULL,
            name TEXT NOT NULL,
            params TEXT NOT NULL,
            client_version TEXT NOT NULL,
            created_at INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS events_by_batch ON events (batch))");
    // The size of each. It comes after the parameters, which may lie on pages of their own, so it is read from the
    // indexes.
    if (backend.db.addColumnUnlessThere("events", "bytes INTEGER")) {
        backend.db.execScript(
            "UPDATE events SET bytes = LENGTH(CAST(name AS BLOB)) + LENGTH(CAST(params AS BLOB)) + "
            "LENGTH(CAST(client_version AS BLOB))");
    }
    backend.db.execScript(R"(
        CREATE INDEX IF NOT EXISTS events_by_account ON events (account, id, bytes);
        CREATE INDEX IF NOT EXISTS events_in_order ON events (id, bytes))");

    router.post("event", Access::kAccount, [&](const Request& request) { return storeBatch(backend.db, request); });
}

}  // namespace server
