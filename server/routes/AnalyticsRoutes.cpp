#include "engine/io/Json.h"
#include "server/Backend.h"
#include "server/Router.h"
#include "server/routes/Routes.h"

using namespace engine;

namespace server {
namespace {

/// Older events are dropped, so that years of play do not fill the disk.
constexpr int kEventsKept = 20'000;

Response storeBatch(Database& db, const Request& request) {
    const Json batch = request.json();
    const std::string uuid = opt(batch, "uuid", "");
    require(!uuid.empty() && member(batch, "events").is_array(), "expected uuid and events");

    // The game sends a batch again when it never heard the answer.
    if (db.queryInt("SELECT 1 FROM events WHERE batch = ? AND account = ?", {uuid, request.accountId})) return {};

    for (const Json& event : optArray(batch, "events")) {
        db.exec(
            "INSERT INTO events (account, batch, name, params, client_version, created_at) VALUES (?, ?, ?, ?, ?, ?)",
            {request.accountId, uuid, opt(event, "eventType", ""), dumpJson(member(event, "params")),
             opt(event, "cliVer", ""), opt<std::int64_t>(event, "createdAt")});
    }
    db.exec("DELETE FROM events WHERE id <= (SELECT MAX(id) FROM events) - ?", {kEventsKept});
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

    router.post("event", Access::kAccount, [&](const Request& request) { return storeBatch(backend.db, request); });
}

}  // namespace server
