#include "engine/io/Json.h"
#include "server/Backend.h"
#include "server/Router.h"
#include "server/routes/Routes.h"

using namespace engine;

namespace server {

void addUserRoutes(Router& router, Backend& backend) {
    backend.db.execScript(R"(CREATE TABLE IF NOT EXISTS user_details (
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        kind TEXT NOT NULL,
        details TEXT NOT NULL,
        PRIMARY KEY (account, kind)))");

    router.post("user/register", Access::kIgnoreToken, [&](const Request& request) {
        const std::time_t now = backend.now();
        const auto [id, token] = backend.accounts.add(dumpJson(request.json()), now);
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
            const Json details = request.json();
            require(!details.empty(), "nothing to store");
            backend.db.exec("INSERT OR REPLACE INTO user_details VALUES (?, ?, ?)",
                            {request.accountId, kind, dumpJson(details)});
            return Response();
        });
    }
}

}  // namespace server
