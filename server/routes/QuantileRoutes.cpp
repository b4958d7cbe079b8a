/*
 * Keeps one score for each account and type, and tells how the scores of a type are spread. A post
 * replaces the account's former score of that type, even with a lower one. A get sorts the scores
 * of the type, cuts them into groups of nearly equal size and gives the mean and the count of
 * each, lowest first.
 */
#include "engine/io/Json.h"
#include "server/Backend.h"
#include "server/Router.h"
#include "server/routes/AccountBounds.h"
#include "server/routes/Routes.h"

using namespace engine;
using namespace server::accounts;

namespace server {
namespace {

constexpr int kBucketCount = 20;

}  // namespace

void addQuantileRoutes(Router& router, Backend& backend) {
    backend.db.execScript(R"(CREATE TABLE IF NOT EXISTS scores (
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        type TEXT NOT NULL,
        score INTEGER NOT NULL,
        PRIMARY KEY (account, type)))");

    router.post("user/quantile", Access::kAccount, [&](const Request& request) {
        const Json body = request.json();
        const auto score = tryGet<int>(body, "score");
        const std::string type = opt(body, "type", "");
        // The optional tells a score of 0, which is stored, from a missing one, which is refused.
        require(score && !type.empty(), "expected score and type");
        requireWithin(type.size() <= kMaxScoreTypeBytes, kTooLarge, "the type is too long");
        const bool isNew =
            !backend.db.queryInt("SELECT 1 FROM scores WHERE account = ? AND type = ?", {request.accountId, type});
        // Only a new pair of account and type adds a row, so an account at its bound can still
        // update the types that it has.
        if (isNew) {
            requireWithin(*backend.db.queryInt("SELECT COUNT(*) FROM scores WHERE account = ?", {request.accountId}) <
                              kScoreTypesPerAccount,
                          kTooManyRequests, "this account has scores of enough types");
            requireWithin(*backend.db.queryInt("SELECT COUNT(*) FROM scores") < kScoresInAll, kTooManyRequests,
                          "the scores are full");
        }
        backend.db.exec("INSERT OR REPLACE INTO scores VALUES (?, ?, ?)", {request.accountId, type, *score});
        return Response();
    });

    router.get("user/quantile", Access::kAnyone, [&](const Request& request) {
        const std::string type = request.queryValue("type");
        require(!type.empty(), "expected a type");
        // NTILE makes the first groups the larger ones: 45 scores give five groups of 3, then
        // fifteen of 2. Fewer than twenty scores give one group each, and an unknown type gives
        // none. The cast drops the fraction, so 2 and 3 have the mean 2.
        const Json buckets = backend.db.query(R"(
            SELECT CAST(AVG(score) AS INTEGER) AS mean, COUNT(*) AS n
            FROM (SELECT score, NTILE(?) OVER (ORDER BY score) AS bucket FROM scores WHERE type = ?)
            GROUP BY bucket ORDER BY bucket)",
                                              {kBucketCount, type});
        return Response::json({{"result", {{"buckets", buckets}}}});
    });
}

}  // namespace server
