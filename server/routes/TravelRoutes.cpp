/*
 * Serves a chain of event puzzles out of the baked content, and keeps the achievements of accounts
 * in the database. The two puzzle paths read the chain anew for each request and turn its entries
 * into an id, a checksum and a download address. The achievement path finds the identity behind
 * the account, stores what is new and answers with the whole stored list. The `achievements` table
 * is the state that these requests share, and `addTravelRoutes` creates it before it registers the
 * handlers.
 */
#include <algorithm>

#include "engine/io/Json.h"
#include "server/Backend.h"
#include "server/Router.h"
#include "server/routes/AccountBounds.h"
#include "server/routes/Routes.h"

using namespace engine;
using namespace server::accounts;

namespace server {
namespace {

/// The baked chain, event 1 first: [{"id": puzzle id, "file": "event/1.zip", "md5": Base64}].
Json readChain(const Backend& backend) {
    return optArray(backend.readContent("travel.json"), "events");
}

Json describe(const Backend& backend, const Json& event) {
    return {{"id", opt<int>(event, "id")},
            {"data", {{"md5", opt(event, "md5", "")}, {"resource", backend.contentUrl(opt(event, "file", ""))}}}};
}

/// An achievement is won once: the first report of it stands. Bounds are checked once all are in, and a refusal
/// undoes them.
void storeAchievements(Database& db, std::int64_t identity, const Json& groups) {
    // Counted over all the groups before anything is written, so that an overlong report costs no
    // inserts and cannot pass by being split into many groups.
    std::int64_t reported = 0;
    for (const Json& group : groups) reported += std::ssize(optArray(group, "l"));
    requireWithin(reported <= kAchievementsPerIdentity, kTooManyRequests, "too many achievements");

    for (const Json& group : groups) {
        const std::string kind = opt(group, "t", "");
        require(!kind.empty(), "expected the kind of each group");
        for (const Json& entry : optArray(group, "l")) {
            const int id = opt<int>(entry, "id");
            require(id > 0, "expected the id of each achievement");
            const std::string text = dumpJson(entry);
            // The kind counts towards the size too: a kind of 4 bytes with an entry of 30 makes
            // 34. The UPDATE in `addTravelRoutes` must use the same sum, or old and new rows would
            // be measured differently.
            const std::size_t bytes = kind.size() + text.size();
            requireWithin(bytes <= kMaxAchievementBytes, kTooLarge, "an achievement is too large");
            // A repeat meets the primary key (identity, kind, id) and is skipped without an error,
            // so the entry and size of the first report stay. The same id under another kind is a
            // row of its own.
            db.exec("INSERT OR IGNORE INTO achievements (identity, kind, id, entry, bytes) VALUES (?, ?, ?, ?, ?)",
                    {identity, kind, id, text, static_cast<std::int64_t>(bytes)});
        }
    }

    // Read back after the inserts, so that earlier reports count and repeats do not: with 3
    // stored, a report of 5 of which 2 are repeats gives 6. SUM over no rows is NULL, hence the
    // IFNULL.
    const Json mine = db.query(
        "SELECT COUNT(*) AS n, IFNULL(SUM(bytes), 0) AS bytes FROM achievements WHERE identity = ?", {identity})[0];
    requireWithin(opt<std::int64_t>(mine, "n") <= kAchievementsPerIdentity, kTooManyRequests, "too many achievements");
    requireWithin(opt<std::int64_t>(mine, "bytes") <= kAchievementBytesPerIdentity, kTooLarge,
                  "the achievements are too large");
    // The same totals over every identity, which bound the table as a whole.
    const Json all = db.query("SELECT COUNT(*) AS n, IFNULL(SUM(bytes), 0) AS bytes FROM achievements")[0];
    requireWithin(opt<std::int64_t>(all, "n") <= kAchievementsInAll, kTooManyRequests, "the achievements are full");
    requireWithin(opt<std::int64_t>(all, "bytes") <= kAchievementBytesInAll, kTooLarge, "the achievements are full");
}

Json listAchievements(Database& db, std::int64_t identity) {
    Json groups = Json::array();
    for (const Json& row :
         db.query("SELECT kind, entry FROM achievements WHERE identity = ? ORDER BY kind, id", {identity})) {
        // The query's order puts the rows of a kind together, so comparing with the last group is
        // enough: kinds a, a, b give two groups, of 2 entries and 1. Without that order a kind
        // could appear in several groups.
        if (groups.empty() || groups.back()["t"] != row["kind"]) groups.push_back({{"t", row["kind"]}});
        groups.back()["l"].push_back(Json::parse(opt(row, "entry", "")));
    }
    return groups;
}

}  // namespace

void addTravelRoutes(Router& router, Backend& backend) {
    backend.db.execScript(R"(CREATE TABLE IF NOT EXISTS achievements (
        identity INTEGER NOT NULL REFERENCES identities ON DELETE CASCADE,
        kind TEXT NOT NULL,
        id INTEGER NOT NULL,
        entry TEXT NOT NULL,
        PRIMARY KEY (identity, kind, id)))");
    // The size of each, so that the counts and totals come from the index alone.
    if (backend.db.addColumnUnlessThere("achievements", "bytes INTEGER")) {
        // Fills in the rows that were there before the column was. LENGTH of text counts
        // characters, and of a BLOB bytes, as `std::string::size` does: "é" in UTF-8 is 2 and not
        // 1.
        backend.db.execScript(
            "UPDATE achievements SET bytes = LENGTH(CAST(kind AS BLOB)) + LENGTH(CAST(entry AS BLOB))");
    }
    // After the column is added, since the index names it.
    backend.db.execScript("CREATE INDEX IF NOT EXISTS achievements_by_identity ON achievements (identity, bytes)");

    // Past the end of the chain the list is empty.
    router.get("puzzles/travelEvent", Access::kAnyone, [&](const Request& request) {
        const int start = toInt(request.queryValue("start"));
        const int length = toInt(request.queryValue("length"));
        // Below, `start - 1` becomes an unsigned index, which a start of 0 would wrap round to a
        // huge one.
        require(start > 0 && length > 0, "expected a positive start and length");

        const Json chain = readChain(backend);
        Json puzzles = Json::array();
        // `start` counts from 1. In a chain of 5, a start of 4 and a length of 3 take the indices
        // 3 and 4, so the answer has two puzzles.
        for (size_t i = start - 1; i < chain.size() && std::ssize(puzzles) < length; ++i) {
            puzzles.push_back(describe(backend, chain[i]));
        }
        return Response::json({{"payload", {{"puzzles", puzzles}}}});
    });

    router.get("puzzles/getOne", Access::kAnyone, [&](const Request& request) {
        const int id = toInt(request.queryValue("id"));
        for (const Json& event : readChain(backend)) {
            if (opt<int>(event, "id") == id) return Response::json({{"result", describe(backend, event)}});
        }
        return Response::error(kNotFound, "no such puzzle");
    });

    router.post("accountData/achievement", Access::kAccount, [&](const Request& request) {
        const auto identity = backend.identities.of(request.accountId);
        require(identity.has_value(), "a guest has no cloud save");
        // Stored before the list is read, so that the answer holds the new achievements beside the
        // earlier ones.
        storeAchievements(backend.db, *identity, optArray(request.json(), "achievements"));
        return Response::json(
            {{"code", 0}, {"payload", {{"accountAchievements", listAchievements(backend.db, *identity)}}}});
    });
}

}  // namespace server
