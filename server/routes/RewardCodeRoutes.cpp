/*
 * Shows what a reward code gives and records its use, in separate steps: the two gets change
 * nothing, and the post stores the use but does not send the reward. All three go through
 * `findReward`, so they agree on which codes are good. A use is stored for one account, and the
 * bindings extend it to the other accounts of the same player.
 */
#include "engine/io/Json.h"
#include "server/Backend.h"
#include "server/Router.h"
#include "server/routes/Routes.h"

using namespace engine;

namespace server {
namespace {

constexpr int kValid = 0;
// Also stands for a code that is unknown or used, so the caller cannot tell these cases apart.
constexpr int kExpired = 1;

/// Whether this account has had the code, or another one of the same signed-in player.
bool isConsumed(Backend& backend, const std::string& code, std::int64_t accountId) {
    const std::int64_t identity = backend.identities.of(accountId).value_or(0);
    // The LEFT JOIN keeps the uses of accounts that are not bound, which a plain join would drop,
    // so a guest's own use is found by the account.
    return backend.db
        .queryInt(R"(SELECT 1 FROM consumed_codes LEFT JOIN bindings USING (account)
                     WHERE code = ? AND (account = ? OR identity = ?))",
                  {code, accountId, identity})
        .has_value();
}

/// What the caller would get for the code; null when it is unknown, out of date or used.
Json findReward(Backend& backend, const Request& request) {
    const std::string& code = request.captures[0];
    Json reward = member(backend.readOverride("codes.json"), code);
    // The override's entry replaces the baked one whole. An entry of false turns a baked code off,
    // as it is not an object, while null lets the baked one through.
    if (reward.is_null()) reward = member(backend.readContent("codes.json"), code);

    const std::time_t now = backend.now();
    // A reward without "expires" gets the present time and so passes. One that expires in this
    // very second still passes too.
    const bool valid = reward.is_object() && opt(reward, "expires", now) >= now;
    if (!valid || isConsumed(backend, code, request.accountId)) return {};
    reward.erase("expires");
    return reward;
}

}  // namespace

void addRewardCodeRoutes(Router& router, Backend& backend) {
    backend.db.execScript(R"(CREATE TABLE IF NOT EXISTS consumed_codes (
        code TEXT NOT NULL,
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        PRIMARY KEY (code, account)))");

    router.get("bonus/consume/{}", Access::kAnyone, [&](const Request& request) {
        const Json reward = findReward(backend, request);
        if (reward.is_null()) return Response::json({{"status", kExpired}});
        return Response::json({{"status", kValid}, {"content", reward}});
    });

    router.get("bonus/consume/{}/multiple", Access::kAnyone, [&](const Request& request) {
        const Json reward = findReward(backend, request);
        if (reward.is_null()) return Response::json({{"payload", {{"status", kExpired}}}});
        return Response::json({{"payload", {{"status", kValid}, {"rewards", Json::array({reward})}}}});
    });

    router.post("bonus/consume/{}", Access::kAccount, [&](const Request& request) {
        // The code is checked anew, whatever a get has answered before. Without this, a second
        // post from the same account would run into the primary key.
        if (findReward(backend, request).is_null()) return Response::json({{"status", kExpired}});
        backend.db.exec("INSERT INTO consumed_codes VALUES (?, ?)", {request.captures[0], request.accountId});
        return Response::json({{"status", kValid}});
    });
}

}  // namespace server
