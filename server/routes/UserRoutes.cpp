#include <deque>
#include <memory>

#include "engine/io/Json.h"
#include "server/Backend.h"
#include "server/Router.h"
#include "server/routes/AccountBounds.h"
#include "server/routes/Routes.h"

using namespace engine;
using namespace server::accounts;

namespace server {
namespace {

/// The times of the latest registrations, oldest first, at most `kAccountsPerWindow` of them. Kept in memory rather
/// than read from the accounts, so that deleting an account does not make room for more in the same minute.
class RegistrationRate {
public:
    /// Answers 429 when the window is full; otherwise counts this one.
    void admit(std::time_t now) {
        while (!_times.empty() && _times.front() <= now - kRateSeconds) _times.pop_front();
        // A clock set back would otherwise keep the window full until it came round again.
        while (!_times.empty() && _times.back() > now) _times.pop_back();
        if (std::ssize(_times) >= kAccountsPerWindow) {
            throw HttpError(kTooManyRequests, "too many new accounts; try again in a minute");
        }
        _times.push_back(now);
    }

private:
    std::deque<std::time_t> _times;
};

}  // namespace

void addUserRoutes(Router& router, Backend& backend) {
    backend.db.execScript(R"(CREATE TABLE IF NOT EXISTS user_details (
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        kind TEXT NOT NULL,
        details TEXT NOT NULL,
        PRIMARY KEY (account, kind)))");
    // The size of each, so that the total comes from the index alone.
    if (backend.db.addColumnUnlessThere("user_details", "bytes INTEGER")) {
        backend.db.execScript("UPDATE user_details SET bytes = LENGTH(CAST(details AS BLOB))");
    }
    backend.db.execScript("CREATE INDEX IF NOT EXISTS user_details_by_bytes ON user_details (bytes)");

    // Handlers run one at a time, so the rate needs no lock.
    auto rate = std::make_shared<RegistrationRate>();
    router.post("user/register", Access::kIgnoreToken, [&backend, rate](const Request& request) {
        // A body of JSON, which a web page may not send without asking: without one, any page that the player opens
        // could register accounts here.
        require(!request.body.empty(), "expected a body of application/json");
        requireSize(request.body, kMaxDeviceBytes);
        const Json device = request.json();
        if (backend.accounts.count() >= kAccountsInAll) throw HttpError(kTooManyRequests, "too many accounts");
        const std::time_t now = backend.now();
        rate->admit(now);
        const auto [id, token] = backend.accounts.add(dumpJson(device), now);
        return Response::json({{"id", id}, {"token", token}, {"name", ""}, {"avatar", ""}, {"type", 0}, {"ts", now}});
    });

    router.del("user", Access::kAccount, [&](const Request& request) {
        // The identity first: it is found through the account.
        backend.identities.forget(request.accountId);
        backend.accounts.remove(request.accountId);
        return Response();
    });

    for (const std::string kind : {"installRef", "extInfo"}) {
        router.post("user/" + kind, Access::kAccount, [&backend, kind](const Request& request) {
            requireSize(request.body, kMaxDetailsBytes);
            const Json details = request.json();
            require(!details.empty(), "nothing to store");
            const std::string text = dumpJson(details);
            // What this replaces makes room for it.
            const std::int64_t all = *backend.db.queryInt("SELECT IFNULL(SUM(bytes), 0) FROM user_details");
            const std::int64_t replaced = backend.db
                                              .queryInt("SELECT bytes FROM user_details WHERE account = ? AND kind = ?",
                                                        {request.accountId, kind})
                                              .value_or(0);
            requireWithin(all - replaced + std::ssize(text) <= kDetailsBytesInAll, kTooLarge, "the details are full");
            backend.db.exec("INSERT OR REPLACE INTO user_details (account, kind, details, bytes) VALUES (?, ?, ?, ?)",
                            {request.accountId, kind, text, std::ssize(text)});
            return Response();
        });
    }
}

}  // namespace server
